// Videos for a reward in the menu: each outcome for the battery and the money reward, the house
// advert's draw, the notice when no video is ready, one reward per video, pausing allowed again
// after every outcome, and the late result of a menu that is gone.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/platform/services/SimulatedAds.hpp"
#include "game/menu/video/VideoRules.hpp"
#include "game/storage/Money.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"

namespace menutest {
namespace {

using namespace zorvik;
using engine::VideoResult;

// The counts fit a whole-number draw from 1 to S-1 that wins on 2. S = 3 wins half the time, 1000
// of 2000, and S = 11 one time in ten, 200. With S = 2 only 1 can be drawn, so the advert never
// shows, and a negative S gives none either.
TEST(VideoRules, TheHouseAdvertChanceIsOneInSMinusOne) {
    // The fixed seed makes the counts repeatable. The margins of 100 and 60 are about four and a
    // half standard deviations wide.
    engine::Random::seed(11);
    auto shown = [](int chance) {
        int n = 0;
        for (int i = 0; i < 2000; ++i) n += houseAdvertDraw(chance) == 2;
        return n;
    };
    EXPECT_EQ(shown(2), 0);
    EXPECT_EQ(shown(-5), 0);
    EXPECT_NEAR(shown(3), 1000, 100);
    EXPECT_NEAR(shown(11), 200, 60);
}

// The division comes before the multiplication: 3599 / 5 is 719, times 3 is 2157, where
// multiplying first would give 2159. Below 5 seconds the reward is 0.
TEST(VideoRules, TheBatteryRewardIsThreeWholeFifths) {
    EXPECT_EQ(batteryVideoReward(3600), 2160);
    EXPECT_EQ(batteryVideoReward(3599), 2157);
    EXPECT_EQ(batteryVideoReward(4), 0);
}

struct MenuVideo : ::testing::Test {
    // The simulated adverts and the money are set before the menu loads. The recorder only counts
    // time requests, so the test has to send the answer itself.
    void start(VideoResult result, bool ready = true) {
        engine::AdSimulation options;
        options.videoReady = ready;
        options.videoResult = result;
        ads() = engine::SimulatedAds(options, [](const std::string&) {});
        w.settings.setString(kPieniadze, "100");
        w.loadMenu();
        w.frames(2);
        // The time answer: a full battery, 3600 s to charge.
        w.send("WczytajCzas", 50000);
        w.frames(2);
    }
    // This is a reference into the platform, so the assignment in start replaces the simulation in
    // place.
    engine::SimulatedAds& ads() { return w.platform.recorded.simulatedAds; }
    // Runs the whole video in frames, plus five more so that its result has reached the menu
    // before the checks.
    void watch(const std::string& reward) {
        w.send("ObejrzyjVideo", reward);
        w.frames(int(ads().options().videoLength / w.platform.dt) + 5);
    }
    // Opens a fresh store on the same file system, so it sees only what was really saved.
    std::string moneyOnDisk() {
        return engine::StoredSettings(w.platform.fileSystem, "settings.json").getString(kPieniadze);
    }
    MenuWorld w;
};

// The reward is 4000, so 100 becomes 4100.
TEST_F(MenuVideo, AFinishedMoneyVideoPaysOnceAndSavesAtOnce) {
    start(VideoResult::Finished);
    watch("PIENIADZE");
    EXPECT_EQ(w.settings.getString(kPieniadze), "4100");
    EXPECT_EQ(moneyOnDisk(), "4100");
    // A second "finished" with no video shown pays nothing.
    w.menu().VNagroda();
    EXPECT_EQ(w.settings.getString(kPieniadze), "4100");
}

TEST_F(MenuVideo, AFinishedBatteryVideoTakesThreeFifthsOffTheMissingTimeAndSavesIt) {
    start(VideoResult::Finished);
    // 3000 missing seconds leave room for the whole reward of 2160, with 840 still missing.
    w.menu().StartowyCzas = 3000;
    const std::int32_t before = w.menu().StartowyCzas;
    watch("BATERIE");
    EXPECT_EQ(w.menu().StartowyCzas, before - 2160);
    EXPECT_TRUE(w.menu().MozliweWykonaniePauzy);
    // Saved as the reward came, half a second of menu time ago.
    const int onDisk = engine::StoredSettings(w.platform.fileSystem, "settings.json").getInt(kOstatniCzas);
    // The store holds the seconds already charged, not those missing: with 840 missing that is
    // 3600 - 840 = 2760. The margin of 1 covers the menu time that passes between the save and
    // this check.
    EXPECT_NEAR(onDisk, w.menu().WymaganyCzas - w.menu().PozostalyCzas, 1);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// Where ready is false no video plays and the result is never used.
struct Outcome {
    const char* name;
    VideoResult result;
    bool ready;
};

class MenuVideoOutcomes : public MenuVideo, public ::testing::WithParamInterface<Outcome> {};

// Both rewards run in the same world, so the second one also depends on the first having left the
// menu ready for another video.
TEST_P(MenuVideoOutcomes, PayNothingAndAllowPausingAgain) {
    start(GetParam().result, GetParam().ready);
    const std::int32_t startTime = w.menu().StartowyCzas;
    for (const char* reward : {"BATERIE", "PIENIADZE"}) {
        watch(reward);
        EXPECT_EQ(w.settings.getString(kPieniadze), "100") << reward;
        EXPECT_EQ(w.menu().StartowyCzas, startTime) << reward;
        EXPECT_TRUE(w.menu().MozliweWykonaniePauzy) << reward;
        EXPECT_TRUE(w.menu().daSiePokazacReklame) << reward;
    }
}

INSTANTIATE_TEST_SUITE_P(Videos, MenuVideoOutcomes,
                         ::testing::Values(Outcome{"skipped", VideoResult::Skipped, true},
                                           Outcome{"failed", VideoResult::Failed, true},
                                           Outcome{"none_ready", VideoResult::Finished, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuVideo, WithNoVideoReadyTheNoticeShows) {
    start(VideoResult::Finished, false);
    w.send("ObejrzyjVideo", std::string("PIENIADZE"));
    w.frames(2);
    EXPECT_NE(w.scene().find("InfoOWideoBlad(Clone)"), nullptr);
}

TEST_F(MenuVideo, TheHouseAdvertPaysWhenLeftAndOpensTheOtherGamesPage) {
    start(VideoResult::Finished);
    // At 2 the draw never picks the house advert, so the test opens it by a direct call.
    w.send("UstawSzanseNaMojaReklame", 2);
    EXPECT_EQ(w.menu().szansaNaMojaReklameImWyzszyNrTymMniejszaSzansaA2toZeroSzans, 2);
    const engine::Vector3 camera = w.camera();
    w.menu().PokazMojaAutorskaReklame();
    EXPECT_FLOAT_EQ(w.camera().x, camera.x - 25);
    EXPECT_TRUE(w.object("MojaReklama").activeSelf());
    EXPECT_EQ(ads().screen(), engine::SimulatedAds::Screen::Movie);
    w.send("OtworzWSklepieMojaAutorskaReklame");
    EXPECT_FALSE(w.platform.recorded.links.empty());
    // ObejrzyjVideo is not sent here, so the test names the reward itself before the advert is
    // closed.
    w.menu().NagrodaV = "PIENIADZE";
    w.send("WyjdzZMojejAutorskiejReklamy");
    EXPECT_FLOAT_EQ(w.camera().x, camera.x);
    EXPECT_EQ(w.settings.getString(kPieniadze), "4100") << "leaving the house advert pays, watched or not";
    w.send("WyjdzZMojejAutorskiejReklamy");
    EXPECT_FLOAT_EQ(w.camera().x, camera.x) << "a second close neither moves nor pays";
    EXPECT_EQ(w.settings.getString(kPieniadze), "4100");
}

// The adverts and the settings belong to the world and outlive the scene. The video therefore
// still ends after the reload, and a payment by either menu would show in the money.
TEST_F(MenuVideo, AResultAfterTheMenuIsGoneIsDropped) {
    start(VideoResult::Finished);
    w.send("ObejrzyjVideo", std::string("PIENIADZE"));
    w.frames(5);
    w.load("Menu Startowe");  // the scene is replaced while the video plays
    w.frames(int(ads().options().videoLength / w.platform.dt) + 5);
    EXPECT_EQ(w.settings.getString(kPieniadze), "100");
}

}  // namespace
}  // namespace menutest
