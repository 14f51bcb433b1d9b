#pragma once
// Sound output a platform provides. Headless plays nothing but records what was played.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ClipId {
    int value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(ClipId, ClipId) = default;
};

// One playing or paused sound; 0 is none.
struct VoiceId {
    int value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

struct PlayedSound {
    std::string clip;
    double time;  // game time when it started
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::optional<ClipId> loadClip(const std::string& path, const std::string& name) = 0;
    virtual VoiceId play(ClipId clip, float volume, bool loop) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Sounding now: false once it finished or was stopped, and while it is paused.
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Every sound started so far, in order.
    virtual const std::vector<PlayedSound>& played() const = 0;
};

}  // namespace engine
