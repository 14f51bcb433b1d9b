#pragma once
// Sound for runs without a speaker: clips are checked and measured, nothing is heard, every start
// is recorded with the game time. A voice lasts its clip's length of game time, so a game that
// waits for a sound to end behaves as it does with sound.
#include <functional>
#include <unordered_map>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Time.hpp"

namespace engine {

class HeadlessAudioDevice final : public AudioDevice {
public:
    // Seconds of game time now; tests may pass their own clock.
    using Clock = std::function<double()>;
    explicit HeadlessAudioDevice(Clock clock = &Time::time);

    // Refuses a missing file; a file that is neither Ogg Vorbis nor a readable WAV plays for no time.
    std::optional<ClipId> loadClip(const std::string& path, const std::string& name) override;
    VoiceId play(ClipId clip, float volume, bool loop) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    const std::vector<PlayedSound>& played() const override { return played_; }

    // The voice's volume, 0 when it is gone.
    float volume(VoiceId voice) const;
    double clipSeconds(ClipId clip) const;

private:
    struct Clip {
        std::string name;
        double seconds;
    };
    struct Voice {
        std::size_t clip;
        float volume;
        bool loop;
        bool paused = false;
        double resumedAt;       // game time when it last started or resumed
        double playedBefore = 0;  // seconds heard before the last pause
    };
    bool ended(const Voice& voice) const;
    Voice* find(VoiceId voice);

    Clock clock_;
    std::vector<Clip> clips_;
    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = 1;
    std::vector<PlayedSound> played_;
};

}  // namespace engine
