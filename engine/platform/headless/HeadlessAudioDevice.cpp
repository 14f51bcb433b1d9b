/*
 * Keeps the books of sound playback by the clock alone, without playing anything. loadClip
 * measures a clip's length from its file; play, pause and resume record clock times on a voice,
 * and ended compares the time heard with that length. No timer runs: whether a voice is over is
 * worked out when asked. Voices that are over leave voices_ at the next play.
 */
#include "engine/platform/headless/HeadlessAudioDevice.hpp"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Length of a WAV file from its header and data size; 0 when SDL cannot read it.
double wavSeconds(const std::string& path) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &bytes)) {
        Log::warning("sound \"" + path + "\" has no known length: " + SDL_GetError());
        return 0;
    }
    // Only the byte count is needed, so the samples are freed at once.
    SDL_FreeWAV(data);
    // 16-bit stereo at 44100 Hz makes 44100 * 2 * 2 = 176400 bytes a second, so 352800 bytes last
    // 2 seconds.
    const double bytesPerSecond = double(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    return bytesPerSecond > 0 ? bytes / bytesPerSecond : 0;
}

// Reads from the highest byte down, so 44 AC 00 00 (hex) gives 0xAC44 = 44100. The caller checks
// that at + count lies within the bytes.
std::uint64_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

// Length of an Ogg Vorbis file: the sample position of its last page over the rate in its first
// packet; nothing when the file is not one.
std::optional<double> oggVorbisSeconds(const std::string& bytes) {
    constexpr std::size_t kPageHeader = 27;
    if (bytes.size() < kPageHeader + 1 || bytes.compare(0, 4, "OggS") != 0) return std::nullopt;
    // Byte 26 of a page header counts the entries of the segment table that follows, one byte
    // each; the packet starts after it, at 28 for a single entry.
    const std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) return std::nullopt;
    // The rate follows the 7-byte signature, a 4-byte version and a channel byte, hence 12. The
    // size check above covers its 4 bytes.
    const std::uint64_t rate = littleEndian(bytes, packet + 12, 4);
    // The check at the start found "OggS" at 0, so this search cannot fail. The sample position
    // takes 8 bytes from offset 6 of the page, which is why 14 must fit.
    const std::size_t last = bytes.rfind("OggS");
    if (rate == 0 || last + 14 > bytes.size()) return std::nullopt;
    const auto samples = static_cast<std::int64_t>(littleEndian(bytes, last + 6, 8));
    // The position is signed: -1 marks a page on which no packet ends, and gives 0 here.
    return samples > 0 ? double(samples) / double(rate) : 0.0;
}

// A clip's length from its file: Ogg Vorbis or WAV.
double clipFileSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The content decides the format, not the file's extension. A file that cannot be opened reads
    // as empty and falls through to the WAV reader, which logs the failure.
    if (std::optional<double> seconds = oggVorbisSeconds(bytes)) return *seconds;
    return wavSeconds(path);
}

}  // namespace

HeadlessAudioDevice::HeadlessAudioDevice(Clock clock) : clock_(std::move(clock)) {}

std::optional<ClipId> HeadlessAudioDevice::loadClip(const std::string& path, const std::string& name) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::error("cannot load sound \"" + path + "\": no such file");
        return std::nullopt;
    }
    clips_.push_back({name, clipFileSeconds(path)});
    // The id is the clip's place in clips_ counted from 1, so it is taken after the push. A file
    // of unknown length still gets an id, with a length of 0.
    return ClipId{int(clips_.size())};
}

double HeadlessAudioDevice::clipSeconds(ClipId clip) const {
    return clip.value >= 1 && std::size_t(clip.value) <= clips_.size() ? clips_[std::size_t(clip.value) - 1].seconds
                                                                       : 0;
}

bool HeadlessAudioDevice::ended(const Voice& voice) const {
    if (voice.loop) return false;
    // Time heard is what was banked at pauses plus the current run: 1.5 seconds before a pause and
    // 1 since resuming make 2.5. A clip of length 0 is over at once unless it loops.
    const double heard = voice.playedBefore + (voice.paused ? 0 : clock_() - voice.resumedAt);
    return heard >= clips_[voice.clip].seconds;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::find(VoiceId voice) {
    auto it = voices_.find(voice.value);
    return it == voices_.end() ? nullptr : &it->second;
}

VoiceId HeadlessAudioDevice::play(ClipId clip, float volume, bool loop) {
    if (clip.value < 1 || std::size_t(clip.value) > clips_.size()) return {};
    // Clears out finished voices so that voices_ does not grow with every sound. Looping voices
    // stay until stop.
    std::erase_if(voices_, [this](const auto& entry) { return ended(entry.second); });
    const std::size_t index = std::size_t(clip.value) - 1;
    const double now = clock_();
    // Ids count up and are not reused, so an old id cannot reach a newer voice.
    const VoiceId id{nextVoice_++};
    voices_.emplace(id.value, Voice{index, volume, loop, false, now});
    played_.push_back({clips_[index].name, now});
    return id;
}

void HeadlessAudioDevice::pause(VoiceId voice) {
    Voice* v = find(voice);
    // A second pause would bank the same stretch again.
    if (!v || v->paused) return;
    v->playedBefore += clock_() - v->resumedAt;
    v->paused = true;
}

void HeadlessAudioDevice::resume(VoiceId voice) {
    Voice* v = find(voice);
    // Restarting the clock of a running voice would lose the time heard since it last resumed.
    if (!v || !v->paused) return;
    v->resumedAt = clock_();
    v->paused = false;
}

void HeadlessAudioDevice::stop(VoiceId voice) { voices_.erase(voice.value); }

void HeadlessAudioDevice::setVolume(VoiceId voice, float volume) {
    if (Voice* v = find(voice)) v->volume = volume;
}

float HeadlessAudioDevice::volume(VoiceId voice) const {
    auto it = voices_.find(voice.value);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

bool HeadlessAudioDevice::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice.value);
    // A finished voice may still be in voices_ until the next play, so being found is not enough.
    return it != voices_.end() && !it->second.paused && !ended(it->second);
}

}  // namespace engine
