/*
 * Drives one main voice and a list of one-shot voices on the audio device. play() replaces the
 * main voice, playOneShot() adds beside it, and stop() ends them all, also when the source stops
 * being live or is destroyed. The main voice's handle is kept after its clip runs out, so
 * isPlaying() has to ask the device.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

// The voices stay behind: with a copied handle, the clone could stop or pause the original's
// sound.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other),
      clip(other.clip),
      clipName(other.clipName),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_) {}

// Templates outside any scene have no device: they never sound.
AudioDevice* AudioSource::device() const {
    Scene* s = scene();
    return s ? &s->engine().audioDevice() : nullptr;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* d = device(); d && voice_) d->setVolume(voice_, volume_);
}

void AudioSource::play() {
    AudioDevice* d = device();
    if (!d || !clip || !isActiveAndEnabled()) return;
    // Once the handle is overwritten, the old voice could no longer be stopped from here.
    if (voice_) d->stop(voice_);
    voice_ = d->play(clip, volume_, loop);
    paused_ = false;
}

void AudioSource::pause() {
    AudioDevice* d = device();
    if (!d || !voice_ || paused_) return;
    d->pause(voice_);
    paused_ = true;
}

void AudioSource::unPause() {
    AudioDevice* d = device();
    if (!d || !voice_ || !paused_) return;
    d->resume(voice_);
    paused_ = false;
}

void AudioSource::stop() {
    AudioDevice* d = device();
    if (!d) return;
    if (voice_) d->stop(voice_);
    for (VoiceId v : oneShots_) d->stop(v);
    voice_ = {};
    paused_ = false;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = device();
    return d && voice_ && !paused_ && d->isPlaying(voice_);
}

void AudioSource::playOneShot(ClipId oneShot, float volumeScale) {
    AudioDevice* d = device();
    if (!d || !oneShot || !isActiveAndEnabled()) return;
    // Drops finished voices so the list does not grow with each shot.
    std::erase_if(oneShots_, [&](VoiceId v) { return !d->isPlaying(v); });
    oneShots_.push_back(d->play(oneShot, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false));
}

void AudioSource::onLiveChanged(bool live) {
    if (!live) stop();
    else if (playOnAwake) play();
}

void AudioSource::onDestroyed() { stop(); }

}  // namespace engine
