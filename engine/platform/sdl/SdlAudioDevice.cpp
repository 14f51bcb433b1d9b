/*
 * Plays loaded sounds on mixer channels and lets callers steer them by voice id. play picks a free
 * channel, then records the id for that channel in channelVoice_ and the channel for that id in
 * voices_. The other voice calls go through voiceOf, which accepts a voice while both records
 * agree. Finished voices are not noticed as they end but cleared out by a later play. open starts
 * SDL's audio and then the mixer, and the destructor takes them down in reverse.
 */
#include "engine/platform/sdl/SdlAudioDevice.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

#ifdef ZORVIK_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine {

namespace {

constexpr int startChannels = 32;

// Clamped, then rounded to the nearest step: with a maximum of 128, a volume of 0.7 gives 90.1 and
// so 90.
int mixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

#ifdef ZORVIK_QUIET_ALSA
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card, ALSA writes its every failed step to stderr; SDL's own error says it all.
void quietSoundDrivers() {
#ifdef ZORVIK_QUIET_ALSA
    snd_lib_error_set_handler(ignoreAlsaError);
#endif
}

std::nullptr_t silent(const std::string& reason) {
    Log::warning("No sound output (" + reason + "); the game runs silent");
    return nullptr;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    // Comes first because starting the audio subsystem is what makes ALSA try its devices.
    quietSoundDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the subsystem quits, since later SDL calls can overwrite the error text.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(reason);
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice);
    // Sized by what the mixer granted, not by what was asked; 0 marks a channel without a voice,
    // as voice ids start at 1.
    device->channelVoice_.assign(std::size_t(Mix_AllocateChannels(startChannels)), 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    // The chunks are freed while the mixer is still open; left to the member's own destructor they
    // would go after Mix_CloseAudio.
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
    // The id is the position plus one, so the first clip is 1 and play subtracts one again.
    return ClipId{int(clips_.size())};
}

const SdlAudioDevice::Voice* SdlAudioDevice::voiceOf(VoiceId voice) const {
    auto it = voices_.find(voice.value);
    // If voice 5 ended on channel 2 and voice 9 started there, channelVoice_[2] is 9, so 5 yields
    // null instead of steering 9.
    if (it == voices_.end() || channelVoice_[std::size_t(it->second.channel)] != voice.value) return nullptr;
    return &it->second;
}

SdlAudioDevice::Voice* SdlAudioDevice::voiceOf(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).voiceOf(voice));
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
    std::erase_if(voices_, [this](const auto& entry) {
        const int channel = entry.second.channel;
        // Mix_Playing also counts a paused channel, so paused voices survive this.
        return channelVoice_[std::size_t(channel)] != entry.first || !Mix_Playing(channel);
    });
    const Clip& chosen = clips_[std::size_t(clip.value) - 1];
    const std::optional<int> channel = freeChannel();
    if (!channel) return {};
    // A channel keeps its last volume, and a voice stopped while paused leaves it at 0, so each
    // start sets it anew.
    Mix_Volume(*channel, mixerVolume(volume));
    if (Mix_PlayChannel(*channel, chosen.chunk.get(), loop ? -1 : 0) < 0) {
        Log::error("cannot play sound \"" + chosen.name + "\": " + Mix_GetError());
        return {};
    }
    const VoiceId id{nextVoice_++};
    channelVoice_[std::size_t(*channel)] = id.value;
    voices_[id.value] = {*channel, mixerVolume(volume)};
    played_.push_back({chosen.name, Time::time()});
    return id;
}

void SdlAudioDevice::pause(VoiceId voice) {
    Voice* v = voiceOf(voice);
    if (!v || v->paused) return;
    v->paused = true;
    Mix_Volume(v->channel, 0);
    Mix_Pause(v->channel);
}

void SdlAudioDevice::resume(VoiceId voice) {
    Voice* v = voiceOf(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    Mix_Resume(v->channel);
    Mix_Volume(v->channel, v->volume);
}

void SdlAudioDevice::stop(VoiceId voice) {
    if (const Voice* v = voiceOf(voice)) Mix_HaltChannel(v->channel);
    voices_.erase(voice.value);
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    Voice* v = voiceOf(voice);
    if (!v) return;
    v->volume = mixerVolume(volume);
    // A paused channel stays muted; resume applies the stored volume.
    if (!v->paused) Mix_Volume(v->channel, v->volume);
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    const Voice* v = voiceOf(voice);
    return v && !v->paused && Mix_Playing(v->channel);
}

}  // namespace engine
