/*
 * Plays no sound but keeps a record of what it was asked to do. Loading turns a path into a clip
 * id, playing turns a clip id into a new voice, and the later calls change that voice's entry.
 * Tests read those entries and the load list directly.
 */
#include "tests/engine/audio/FakeAudioDevice.hpp"

#include "engine/core/Time.hpp"

namespace audiotest {

std::optional<engine::ClipId> FakeAudioDevice::loadClip(const std::string& path, const std::string& name) {
    // Noted before the missing check, so failed attempts are counted as well.
    loads.push_back(path);
    if (missing.count(path)) return std::nullopt;
    int id = int(clipNames_.size()) + 1;
    clipNames_[id] = name;
    return engine::ClipId{id};
}

engine::VoiceId FakeAudioDevice::play(engine::ClipId clip, float volume, bool loop) {
    // Stopped voices keep their entries, so the size plus one is a fresh id.
    int id = int(voices.size()) + 1;
    std::string name = clipNames_.count(clip.value) ? clipNames_[clip.value] : "clip" + std::to_string(clip.value);
    voices[id] = {name, volume, loop, Voice::State::Playing};
    played_.push_back({name, engine::Time::time()});
    return engine::VoiceId{id};
}

void FakeAudioDevice::pause(engine::VoiceId voice) {
    // Only a playing voice can be paused, so a stopped one stays stopped.
    if (voices.at(voice.value).state == Voice::State::Playing) voices.at(voice.value).state = Voice::State::Paused;
}

void FakeAudioDevice::resume(engine::VoiceId voice) {
    if (voices.at(voice.value).state == Voice::State::Paused) voices.at(voice.value).state = Voice::State::Playing;
}

void FakeAudioDevice::stop(engine::VoiceId voice) { voices.at(voice.value).state = Voice::State::Stopped; }

void FakeAudioDevice::setVolume(engine::VoiceId voice, float volume) { voices.at(voice.value).volume = volume; }

bool FakeAudioDevice::isPlaying(engine::VoiceId voice) const {
    auto it = voices.find(voice.value);
    return it != voices.end() && it->second.state == Voice::State::Playing;
}

}  // namespace audiotest
