#include "engine/platform/sdl/SdlAudioDevice.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

namespace {

constexpr int startChannels = 32;

int mixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound output: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("no sound output: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice);
    device->channelVoice_.assign(std::size_t(Mix_AllocateChannels(startChannels)), 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<ClipId> SdlAudioDevice::loadClip(const std::string& path, const std::string& name) {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        Log::error("cannot load sound \"" + path + "\": " + Mix_GetError());
        return std::nullopt;
    }
    clips_.push_back({name, std::move(chunk)});
    return ClipId{int(clips_.size())};
}

std::optional<int> SdlAudioDevice::channelOf(VoiceId voice) const {
    auto it = voiceChannel_.find(voice.value);
    if (it == voiceChannel_.end() || channelVoice_[std::size_t(it->second)] != voice.value) return std::nullopt;
    return it->second;
}

std::optional<int> SdlAudioDevice::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel is busy (paused voices keep theirs): make room rather than cut a sound.
        channelVoice_.resize(std::size_t(Mix_AllocateChannels(int(channelVoice_.size()) * 2)), 0);
        channel = Mix_GroupAvailable(-1);
    }
    return channel < 0 ? std::nullopt : std::optional<int>(channel);
}

VoiceId SdlAudioDevice::play(ClipId clip, float volume, bool loop) {
    if (clip.value < 1 || std::size_t(clip.value) > clips_.size()) return {};
    std::erase_if(voiceChannel_, [this](const auto& entry) {
        return channelVoice_[std::size_t(entry.second)] != entry.first || !Mix_Playing(entry.second);
    });
    const Clip& chosen = clips_[std::size_t(clip.value) - 1];
    const std::optional<int> channel = freeChannel();
    if (!channel) return {};
    Mix_Volume(*channel, mixerVolume(volume));
    if (Mix_PlayChannel(*channel, chosen.chunk.get(), loop ? -1 : 0) < 0) {
        Log::error("cannot play sound \"" + chosen.name + "\": " + Mix_GetError());
        return {};
    }
    const VoiceId id{nextVoice_++};
    channelVoice_[std::size_t(*channel)] = id.value;
    voiceChannel_[id.value] = *channel;
    played_.push_back({chosen.name, Time::time()});
    return id;
}

void SdlAudioDevice::pause(VoiceId voice) {
    if (auto channel = channelOf(voice)) Mix_Pause(*channel);
}

void SdlAudioDevice::resume(VoiceId voice) {
    if (auto channel = channelOf(voice)) Mix_Resume(*channel);
}

void SdlAudioDevice::stop(VoiceId voice) {
    if (auto channel = channelOf(voice)) Mix_HaltChannel(*channel);
    voiceChannel_.erase(voice.value);
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    if (auto channel = channelOf(voice)) Mix_Volume(*channel, mixerVolume(volume));
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    const auto channel = channelOf(voice);
    return channel && Mix_Playing(*channel) && !Mix_Paused(*channel);
}

}  // namespace engine
