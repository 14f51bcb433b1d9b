// The round's background music: it loops from the start when the scene says so, and the toggle
// on the exit panel pauses it and lets it go on; the choice is never stored.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/effects/Muzyka.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

bool soundsBuilt() { return std::filesystem::exists(std::string(ZORVIK_ASSET_DIR) + "/sounds/Muzyka.ogg"); }

struct Music : ::testing::Test {
    void SetUp() override {
        if (!soundsBuilt()) GTEST_SKIP() << "the sounds have not been generated";
        w.settings.setInt(kCzasTrwania, 5);
        w.load();
    }
    engine::AudioSource& source() { return *w.object("Muzyka").getComponent<engine::AudioSource>(); }
    Muzyka& player() { return *w.object("Muzyka").getComponent<Muzyka>(); }
    int starts() {
        int n = 0;
        for (const engine::PlayedSound& s : w.platform.headlessAudio.played()) n += s.clip == "Muzyka";
        return n;
    }
    std::string mark() { return w.object("PrzelaczMuzyke Icon").getComponent<engine::SpriteRenderer>()->sprite->name; }
    void backKey() {
        w.platform.next.backKey = true;
        w.frames(1);
    }
    // A real tap on the toggle of the exit panel, which must be up.
    void tapToggle() {
        ASSERT_EQ(w.mode(), mode::kExitQuestion);
        w.tap(w.screenPoint(w.object("PrzelaczMuzyke").transform().position()));
    }
    RoundWorld w{Sounds::Generated};
};

TEST_F(Music, ItLoopsFromTheStartAndTheToggleOnTheExitPanelPausesItAndLetsItGoOn) {
    // Given a round that has started,
    w.frames(1);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_TRUE(source().loop);
    EXPECT_EQ(starts(), 1);
    const auto stored = w.settings.toJson();
    // when the player opens the exit question (its mark says the music is on) and taps the
    // toggle, then the music pauses;
    backKey();
    EXPECT_EQ(mark(), "ON");
    tapToggle();
    EXPECT_FALSE(source().isPlaying());
    EXPECT_FALSE(player().przelacznik);
    EXPECT_EQ(mark(), "OFF");
    w.frames(30);
    // tapped again, it goes on where it paused rather than from its beginning.
    tapToggle();
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(mark(), "ON");
    // Nothing of it reached the store.
    EXPECT_EQ(w.settings.toJson(), stored);
}

TEST_F(Music, TheScenesValueDecidesTheStartAndTheFirstToggleTurnsItAround) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        RoundWorld round(Sounds::Generated);
        round.settings.setInt(kCzasTrwania, 5);
        round.load();
        auto& music = *round.object("Muzyka").getComponent<Muzyka>();
        auto& sound = *round.object("Muzyka").getComponent<engine::AudioSource>();
        music.przelacznik = on;  // as the scene could have it
        round.frames(1);
        EXPECT_EQ(sound.isPlaying(), on);
        round.scene().sendMessage(round.object("Muzyka"), "PrzelaczMuzyke");
        EXPECT_EQ(sound.isPlaying(), !on);
        EXPECT_EQ(music.przelacznik, !on);
    }
}

TEST_F(Music, TheNextRoundStartsWithTheScenesValueAgain) {
    w.frames(1);
    backKey();
    tapToggle();
    ASSERT_FALSE(source().isPlaying());
    w.settings.save();
    RoundWorld next(Sounds::Generated);
    next.useStoreOf(w);
    next.load();
    next.frames(1);
    EXPECT_TRUE(next.object("Muzyka").getComponent<engine::AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace roundtest
