#pragma once
// Sound through SDL_mixer: a clip is a loaded chunk, a voice is a mixer channel while it keeps it.
#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>

#include "engine/audio/AudioDevice.hpp"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null, with one warning line that says why, when no sound output can be opened.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::optional<ClipId> loadClip(const std::string& path, const std::string& name) override;
    VoiceId play(ClipId clip, float volume, bool loop) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    const std::vector<PlayedSound>& played() const override { return played_; }

private:
    SdlAudioDevice() = default;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Clip {
        std::string name;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    // SDL_mixer marks a paused channel with its millisecond clock, so a pause in the clock's first
    // millisecond would not count: the pause state is kept here, and a paused channel is muted too.
    struct Voice {
        int channel;
        int volume;  // mixer volume, 0 to MIX_MAX_VOLUME
        bool paused = false;
    };
    // The voice while it still holds its channel; a finished voice's channel may be playing another one.
    Voice* voiceOf(VoiceId voice);
    const Voice* voiceOf(VoiceId voice) const;
    std::optional<int> freeChannel();

    std::vector<Clip> clips_;
    std::vector<int> channelVoice_;  // the voice last started on each channel
    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = 1;
    std::vector<PlayedSound> played_;
};

}  // namespace engine
