#pragma once
// A sound source on an object: plays its clip through the platform's audio device, and falls
// silent when it stops being live or is destroyed.
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    // A clone has the same clip and settings but plays nothing yet.
    AudioSource(const AudioSource& other);

    ClipId clip;
    std::string clipName;  // the resource name of the clip, for logs and scene dumps
    bool loop = false;
    // Plays each time the source becomes live.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // 0 to 1; reaches the sound already playing.
    void setVolume(float volume);

    // From the beginning, also after a pause; nothing without a clip or while not live.
    void play();
    void pause();
    // Goes on from where pause() left it.
    void unPause();
    void stop();
    // Paused counts as not playing.
    bool isPlaying() const;
    // A sound beside the clip, left to finish on its own; stop() ends it too.
    void playOneShot(ClipId clip, float volumeScale = 1);

protected:
    void onLiveChanged(bool live) override;
    void onDestroyed() override;

private:
    AudioDevice* device() const;

    float volume_ = 1;
    VoiceId voice_;
    bool paused_ = false;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
