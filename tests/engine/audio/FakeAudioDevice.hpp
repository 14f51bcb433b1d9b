#pragma once
// An audio device that keeps every voice's state, for checking what a source plays.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

namespace audiotest {

struct Voice {
    std::string clip;
    float volume;
    bool loop;
    enum class State { Playing, Paused, Stopped } state;
};

class FakeAudioDevice : public engine::AudioDevice {
public:
    std::optional<engine::ClipId> loadClip(const std::string& path, const std::string& name) override;
    engine::VoiceId play(engine::ClipId clip, float volume, bool loop) override;
    void pause(engine::VoiceId voice) override;
    void resume(engine::VoiceId voice) override;
    void stop(engine::VoiceId voice) override;
    void setVolume(engine::VoiceId voice, float volume) override;
    bool isPlaying(engine::VoiceId voice) const override;
    const std::vector<engine::PlayedSound>& played() const override { return played_; }

    // Voices by id, in the order they started.
    std::map<int, Voice> voices;
    std::set<std::string> missing;  // paths that fail to load
    std::vector<std::string> loads;

private:
    std::map<int, std::string> clipNames_;
    std::vector<engine::PlayedSound> played_;
};

}  // namespace audiotest
