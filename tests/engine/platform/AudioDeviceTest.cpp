// Sound devices record every start with the game time; the headless one plays each voice for its
// clip's length of game time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/platform/headless/HeadlessAudioDevice.hpp"
#include "engine/platform/sdl/SdlAudioDevice.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/support/ScopedEnvironment.hpp"

using namespace engine;

namespace {

// A silent mono 8-bit WAV of the given length at 8000 samples a second.
void writeWav(const std::string& path, double seconds) {
    // The count truncates to whole samples: 0.5 seconds gives 4000. Mono 8-bit sound takes one
    // byte per sample, so the same number also serves as the size of the data in bytes.
    const auto samples = std::uint32_t(seconds * 8000);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value's bytes in host order, which is the order RIFF wants only on a
    // little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data header make 36, so half a second gives 4036.
    u32(36 + samples);
    out << "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, 8000 samples and 8000 bytes a second, one byte per
    // frame, 8 bits per sample. The rates and sizes must agree, or a reader works out another
    // length.
    u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
    out << "data";
    u32(samples);
    // Unsigned 8-bit samples rest at 0x80; zeros would be a full negative swing, not silence.
    out << std::string(samples, char(0x80));
}

// The device reads its clock through the lambda, so a test moves game time just by assigning
// `now`. `now` is declared before `audio`, so it is initialized before the device could first ask
// for the time.
class HeadlessSound : public ::testing::Test {
protected:
    HeadlessSound() { writeWav(folder.file("beep.wav"), 0.5); }

    testing_support::TempFolder folder;
    double now = 0;
    HeadlessAudioDevice audio{[this] { return now; }};
};

TEST_F(HeadlessSound, MissingFileIsRefused) {
    Log::Capture log;
    EXPECT_FALSE(audio.loadClip(folder.file("none.wav"), "none"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot load sound \"" + folder.file("none.wav") + "\": no such file"));
}

TEST_F(HeadlessSound, EveryStartIsRecordedWithItsTime) {
    const ClipId beep = audio.loadClip(folder.file("beep.wav"), "Beep1").value();
    audio.play(beep, 1, false);
    now = 2.5;
    audio.play(beep, 0.5f, true);

    ASSERT_EQ(audio.played().size(), 2u);
    EXPECT_EQ(audio.played()[0].clip, "Beep1");
    EXPECT_DOUBLE_EQ(audio.played()[0].time, 0);
    EXPECT_DOUBLE_EQ(audio.played()[1].time, 2.5);
    // No clip was loaded under this id. The start yields a false voice and adds nothing to the
    // record, which stays at two entries.
    EXPECT_FALSE(audio.play(ClipId{42}, 1, false));
    EXPECT_EQ(audio.played().size(), 2u);
}

TEST_F(HeadlessSound, AVoiceLastsItsClipsLengthNotCountingPauses) {
    const ClipId beep = audio.loadClip(folder.file("beep.wav"), "beep").value();
    EXPECT_DOUBLE_EQ(audio.clipSeconds(beep), 0.5);
    const VoiceId voice = audio.play(beep, 1, false);
    EXPECT_TRUE(audio.isPlaying(voice));

    // 0.2 of the clip's 0.5 seconds have played, so 0.3 remain. After the resume at 5 the voice
    // ends at 5.3: still playing at 5.25, over at 5.31. The 4.8 seconds of pause don't count.
    now = 0.2;
    audio.pause(voice);
    EXPECT_FALSE(audio.isPlaying(voice));
    now = 5;
    audio.resume(voice);
    now = 5.25;
    EXPECT_TRUE(audio.isPlaying(voice));
    now = 5.31;
    EXPECT_FALSE(audio.isPlaying(voice));
}

TEST_F(HeadlessSound, LoopsPlayUntilStopped) {
    const ClipId beep = audio.loadClip(folder.file("beep.wav"), "beep").value();
    const VoiceId voice = audio.play(beep, 0.3f, true);
    audio.setVolume(voice, 0.7f);
    // 200 times the clip's length: only the loop flag can keep the voice alive this long.
    now = 100;
    EXPECT_TRUE(audio.isPlaying(voice));
    EXPECT_FLOAT_EQ(audio.volume(voice), 0.7f);
    audio.stop(voice);
    EXPECT_FALSE(audio.isPlaying(voice));
    // A stopped voice reports volume 0, not the last value set.
    EXPECT_FLOAT_EQ(audio.volume(voice), 0);
}

TEST_F(HeadlessSound, AFileThatIsNotAWavPlaysForNoTime) {
    folder.write("music.ogg", "not a wav");
    Log::Capture log;
    const auto clip = audio.loadClip(folder.file("music.ogg"), "music");
    // Unlike a missing file, an unreadable one still yields a clip, at the price of one log line.
    // Its length is zero, so the voice below is over as soon as it starts, yet the start is
    // recorded.
    ASSERT_TRUE(clip);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(audio.isPlaying(audio.play(*clip, 1, false)));
    EXPECT_EQ(audio.played().size(), 1u);
}

// SDL's dummy driver mixes without a sound card, so the real device runs anywhere.
class MixerSound : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is opened, so the variable must be set before open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = SdlAudioDevice::open();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `audio` without checking it.
        ASSERT_NE(audio, nullptr);
        writeWav(folder.file("dig.wav"), 0.5);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    testing_support::TempFolder folder;
    std::unique_ptr<SdlAudioDevice> audio;
};

TEST_F(MixerSound, VoicesPauseResumeAndStop) {
    const ClipId dig = audio->loadClip(folder.file("dig.wav"), "dig").value();
    // Looped because this device runs in real time: a single pass of half a second could end by
    // itself and blur what pause and stop did.
    const VoiceId voice = audio->play(dig, 1, true);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(audio->isPlaying(voice));
    audio->pause(voice);
    EXPECT_FALSE(audio->isPlaying(voice));
    audio->resume(voice);
    EXPECT_TRUE(audio->isPlaying(voice));
    audio->stop(voice);
    EXPECT_FALSE(audio->isPlaying(voice));
    ASSERT_EQ(audio->played().size(), 1u);
    EXPECT_EQ(audio->played()[0].clip, "dig");
}

// The pause is the device's own state: neither a second pause nor a new volume undoes it.
TEST_F(MixerSound, APausedVoiceStaysPausedUntilResumed) {
    const ClipId dig = audio->loadClip(folder.file("dig.wav"), "dig").value();
    const VoiceId voice = audio->play(dig, 0.5f, true);
    audio->pause(voice);
    audio->pause(voice);
    audio->setVolume(voice, 0.9f);
    EXPECT_FALSE(audio->isPlaying(voice));
    audio->resume(voice);
    EXPECT_TRUE(audio->isPlaying(voice));
    audio->resume(voice);
    EXPECT_TRUE(audio->isPlaying(voice));
}

TEST_F(MixerSound, MoreVoicesThanChannelsStillPlay) {
    const ClipId dig = audio->loadClip(folder.file("dig.wav"), "dig").value();
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(audio->play(dig, 0.1f, true));
    // The check runs after the last start, so a voice that lost its channel to a later one would
    // show up here.
    for (VoiceId v : voices) EXPECT_TRUE(audio->isPlaying(v));
}

TEST_F(MixerSound, MissingFileIsRefused) {
    Log::Capture log;
    EXPECT_FALSE(audio->loadClip(folder.file("none.wav"), "none"));
    EXPECT_EQ(log.lines().size(), 1u);
}

// A machine without a sound device: one warning, nothing from the sound drivers themselves.
TEST(NoSoundDevice, IsOneLogLineAndSilence) {
    testing_support::ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "alsa").set("AUDIODEV", "zorvik-no-such-device");
    Log::Capture log;
    ::testing::internal::CaptureStderr();
    std::unique_ptr<SdlAudioDevice> audio = SdlAudioDevice::open();
    // The capture ends before the first assertion, so an early return from ASSERT_EQ can't leave
    // stderr redirected. ALSA prints straight to stderr, which the log capture alone would miss.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(audio, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("the game runs silent"), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
