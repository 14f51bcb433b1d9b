// The sounds as shipped, Ogg Vorbis: the headless device knows their lengths, and the real mixer
// (on SDL's dummy driver) plays them.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/headless/HeadlessAudioDevice.hpp"
#include "engine/platform/sdl/SdlAudioDevice.hpp"
#include "tests/support/ScopedEnvironment.hpp"

namespace {

// Takes the bare name, with neither folder nor extension: "Digging" becomes the asset folder plus
// "/sounds/Digging.ogg".
std::string shipped(const std::string& name) { return std::string(ZORVIK_ASSET_DIR) + "/sounds/" + name + ".ogg"; }

TEST(ShippedSounds, TheHeadlessDeviceReadsTheirLengths) {
    struct Case {
        const char* name;
        double shortest, longest;  // seconds
    };
    // Each length is a range with both ends allowed, so a slightly trimmed clip still passes:
    // "Beep0-silver" may last 0.2 to 0.35 seconds.
    const Case cases[] = {{"Beep0-silver", 0.2, 0.35}, {"Digging", 0.3, 3}, {"Muzyka", 20, 40}};
    engine::HeadlessAudioDevice audio;
    for (const Case& c : cases) {
        const auto clip = audio.loadClip(shipped(c.name), c.name);
        // Stops the test here, as the next lines dereference the clip.
        ASSERT_TRUE(clip) << c.name;
        EXPECT_GE(audio.clipSeconds(*clip), c.shortest) << c.name;
        EXPECT_LE(audio.clipSeconds(*clip), c.longest) << c.name;
    }
}

TEST(ShippedSounds, TheMixerPlaysThem) {
    testing_support::ScopedEnvironment environment;
    // Set before open(), because SDL reads this variable when its audio starts; afterwards it
    // would be too late to choose the driver.
    environment.set("SDL_AUDIODRIVER", "dummy");
    auto audio = engine::SdlAudioDevice::open();
    ASSERT_NE(audio, nullptr);
    for (const char* name : {"Digging", "Muzyka"}) {
        const auto clip = audio->loadClip(shipped(name), name);
        ASSERT_TRUE(clip) << name;
        EXPECT_TRUE(audio->isPlaying(audio->play(*clip, 0.5f, true))) << name;
    }
}

}  // namespace
