// The first round's tutorial, played through real input: the welcome, the move hint until the
// view moves, the search hint until a find, the detector pinned until the find is dug, the
// closing text once the round is in play again.
#include <gtest/gtest.h>

#include <tuple>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/effects/TutorialNames.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

constexpr int kFind = 7;
constexpr int kFramesPerSecond = 60;
// Pixels of the 1280 x 720 screen: the top third walks forward, the bottom-right corner swings.
constexpr engine::Vector2 kWalkForward{640, 650}, kSearchArea{1200, 100};

struct Tutorial : ::testing::Test {
    void SetUp() override {
        TekstGUI::blokadaRuchu = TekstGUI::wykrytyPrzedmiot = TekstGUI::wykopanyPrzedmiot = false;
        w.platform.dt = 1.0 / kFramesPerSecond;
        w.settings.setInt(kCzasTrwania, 5);
    }
    void TearDown() override {
        TekstGUI::blokadaRuchu = TekstGUI::wykrytyPrzedmiot = TekstGUI::wykopanyPrzedmiot = TekstGUI::graZatrzymana = false;
    }

    void startFirstRound() {
        w.settings.deleteKey(kPowitanie);
        w.load();
        w.frames(1);
    }
    void seconds(float s) { w.frames(int(s * kFramesPerSecond)); }

    // The copy of a tutorial template on screen, if any.
    engine::GameObject* shown(std::string_view name) { return w.scene().find(std::string(name) + "(Clone)"); }
    engine::UiText& caption(std::string_view name) {
        return *shown(name)->transform().findChild(std::string(name) + " Label")->gameObject().getComponent<engine::UiText>();
    }
    bool shovelButtonWorks() { return w.object("LopataP").getComponent<engine::UiButton>()->interactable; }
    engine::Transform& detector() { return w.object("Zorvik STEROWANIE").transform(); }
    engine::Transform& camera() { return w.object("Main Camera").transform(); }

    void walk(float s) {
        w.platform.down(0, kWalkForward.x, kWalkForward.y);
        seconds(s);
        w.platform.up(0, kWalkForward.x, kWalkForward.y);
        w.frames(1);
    }
    // Until the copy is up with its text, which it takes in its first frame.
    void untilShown(std::string_view name, int limit = 1000) {
        ASSERT_TRUE(w.framesUntil([&] { return shown(name) != nullptr; }, limit)) << name;
        w.frames(1);
    }
    void untilGone(std::string_view name, int limit = 1000) {
        ASSERT_TRUE(w.framesUntil([&] { return shown(name) == nullptr; }, limit)) << name;
    }
    // Welcome over, the move hint up: the step that waits for the first move.
    void reachMoveHint() {
        startFirstRound();
        untilShown(tutorial::kSterowanieText1);
        seconds(1);
    }
    // Walked, the search hint up, then a find detected: the first-find text comes.
    void reachFirstFind() {
        reachMoveHint();
        walk(0.5f);
        untilShown(tutorial::kSterowanieText2);
        w.buryUnderHead(kFind);
        untilShown(tutorial::kSterowanieText3);
    }
    // The shovel button, then a finger held where the shovel meets the find.
    void digByHand() {
        engine::Vector3 at = w.object("Przedmiot7 (1)").transform().position();
        w.tapControl("LopataP");
        ASSERT_EQ(w.mode(), mode::kShovel);
        engine::Vector2 finger = w.fingerForShovelOver(at);
        w.platform.down(0, finger.x, finger.y);
        ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kDigging; }, 3));
        w.platform.up(0, finger.x, finger.y);
        w.frames(1);
    }

    RoundWorld w;
};

TEST_F(Tutorial, TheFirstRoundGuidesFromTheWelcomeToTheClosingText) {
    engine::Log::Capture log;
    // Given a player who has never had the tutorial, when the round starts:
    startFirstRound();
    // then it is marked as had at once, the shovel button holds back, and the welcome fades in a
    // step a frame.
    EXPECT_EQ(w.settings.getString(kPowitanie), "T");
    EXPECT_FALSE(shovelButtonWorks());
    ASSERT_NE(shown(tutorial::kPowitanieText), nullptr);
    EXPECT_EQ(caption(tutorial::kPowitanieText).text, languageTable()[0][tutorial::kWelcomeRow]);
    EXPECT_NEAR(caption(tutorial::kPowitanieText).color.a, 1.0f / 51, 1e-5);
    w.frames(50);
    EXPECT_NEAR(caption(tutorial::kPowitanieText).color.a, 1.0f, 1e-4);
    // It holds for 1.2 s, then fades out in 51 frames and goes 0.05 s later.
    seconds(1.2f);
    EXPECT_NEAR(caption(tutorial::kPowitanieText).color.a, 1.0f, 1e-4);
    w.frames(51);
    ASSERT_NE(shown(tutorial::kPowitanieText), nullptr);
    EXPECT_NEAR(caption(tutorial::kPowitanieText).color.a, 0.0f, 1e-4);
    untilGone(tutorial::kPowitanieText, 5);

    // The move hint and its marks come 0.4 s later, riding on the camera, and stay while the
    // player stands still.
    untilShown(tutorial::kSterowanieText1, 30);
    ASSERT_NE(shown(tutorial::kSterowanieIkonki1), nullptr);
    EXPECT_EQ(shown(tutorial::kSterowanieIkonki1)->transform().parent(), &camera());
    EXPECT_EQ(caption(tutorial::kSterowanieText1).text, languageTable()[0][tutorial::kMoveRow]);
    seconds(5);
    EXPECT_NE(shown(tutorial::kSterowanieText1), nullptr);

    // When the player walks, the move hint and the marks go and the search hint comes.
    walk(0.5f);
    untilGone(tutorial::kSterowanieIkonki1, 200);
    untilGone(tutorial::kSterowanieText1, 60);
    untilShown(tutorial::kSterowanieText2, 200);
    EXPECT_EQ(caption(tutorial::kSterowanieText2).text, languageTable()[0][tutorial::kSearchRow]);
    EXPECT_FALSE(shovelButtonWorks());

    // When the head passes over a find, the detector is pinned, the shovel button works and the
    // first-find text replaces the search hint.
    w.buryUnderHead(kFind);
    w.frames(1);
    EXPECT_TRUE(TekstGUI::blokadaRuchu);
    EXPECT_TRUE(shovelButtonWorks());
    EXPECT_EQ(shown(tutorial::kSterowanieText3), nullptr);
    untilShown(tutorial::kSterowanieText3, 30);
    EXPECT_EQ(caption(tutorial::kSterowanieText3).text, languageTable()[0][tutorial::kFirstFindRow]);
    untilGone(tutorial::kSterowanieText2, 100);

    // When the find is dug out, the lock is off; the closing text waits for the find's show to end.
    digByHand();
    EXPECT_FALSE(TekstGUI::blokadaRuchu);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kPassing; }, 200));
    seconds(2);
    EXPECT_EQ(shown(tutorial::kSterowanieText3), nullptr);
    EXPECT_EQ(shown(tutorial::kOstatniText), nullptr);
    w.finishDig();
    untilShown(tutorial::kOstatniText, 30);
    EXPECT_EQ(caption(tutorial::kOstatniText).text, languageTable()[0][tutorial::kClosingRow]);
    EXPECT_FALSE(log.contains(tutorial::kEndLine));
    untilGone(tutorial::kOstatniText, 60 + 51 + 6.5 * kFramesPerSecond + 51 + 10);
    w.frames(1);
    EXPECT_TRUE(log.contains(tutorial::kEndLine));
}

TEST_F(Tutorial, AfterTheTutorialARoundShowsNoTextAndTheShovelButtonWorksAtOnce) {
    // Given a player who has had the tutorial, when a round starts and runs a while:
    w.settings.setString(kPowitanie, "T");
    w.load();
    w.frames(1);
    EXPECT_TRUE(shovelButtonWorks());
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        w.frames(1);
        for (std::string_view name : {tutorial::kPowitanieText, tutorial::kSterowanieText1, tutorial::kSterowanieIkonki1,
                                      tutorial::kSterowanieText2, tutorial::kSterowanieText3, tutorial::kOstatniText})
            ASSERT_EQ(shown(name), nullptr) << name << " at frame " << frame;
    }
    // then the shovel button takes the shovel.
    w.tapControl("LopataP");
    EXPECT_EQ(w.mode(), mode::kShovel);
}

TEST_F(Tutorial, EveryRoundStartClearsTheStaleStopAndDigFlagsWithOrWithoutTheTutorial) {
    for (bool firstRound : {true, false}) {
        SCOPED_TRACE(firstRound);
        RoundWorld round;
        round.settings.setInt(kCzasTrwania, 5);
        if (firstRound) round.settings.deleteKey(kPowitanie);
        // Left over from an earlier scene: a dig would otherwise count before the first find.
        TekstGUI::graZatrzymana = TekstGUI::wykopanyPrzedmiot = TekstGUI::wykrytyPrzedmiot = true;
        round.load();
        round.frames(1);
        EXPECT_FALSE(TekstGUI::graZatrzymana);
        EXPECT_FALSE(TekstGUI::wykopanyPrzedmiot);
        EXPECT_TRUE(TekstGUI::wykrytyPrzedmiot);  // only the search step clears it
    }
}

TEST_F(Tutorial, ALaterRoundDoesNotRepeatATutorialLeftHalfWay) {
    // Given a first round left during the move hint,
    reachMoveHint();
    RoundWorld later;
    later.useStoreOf(w);
    // when the next round starts, then it shows nothing of the tutorial.
    later.load();
    later.frames(3 * kFramesPerSecond);
    EXPECT_EQ(later.scene().find(std::string(tutorial::kPowitanieText) + "(Clone)"), nullptr);
    EXPECT_EQ(later.scene().find(std::string(tutorial::kSterowanieText1) + "(Clone)"), nullptr);
}

TEST_F(Tutorial, TheSearchHintGoesAfterNineSecondsAndTheFirstFindStillBringsItsText) {
    reachMoveHint();
    walk(0.5f);
    untilShown(tutorial::kSterowanieText2);
    // Nothing found for a while: the hint fades away by itself after 9 s and 51 frames.
    seconds(8.9f);
    EXPECT_NE(shown(tutorial::kSterowanieText2), nullptr);
    untilGone(tutorial::kSterowanieText2, 6 + 51 + 2);
    EXPECT_EQ(shown(tutorial::kSterowanieText3), nullptr);
    seconds(3);
    w.buryUnderHead(kFind);
    untilShown(tutorial::kSterowanieText3, 30);
    EXPECT_TRUE(TekstGUI::blokadaRuchu);
}

TEST_F(Tutorial, ThePinnedDetectorHoldsItsPoseInAFrameInWhichAFingerWalksAndTheSwingGoesOn) {
    reachFirstFind();
    const engine::Vector3 pinned = detector().position();
    const engine::Quaternion heading = detector().rotation();
    const engine::Transform& arm = w.object("DetectorArm").transform();
    // A finger walks and another holds the search area: the swing turns, the detector stays, and
    // the view shows the pinned pose in the very frame of the step.
    w.platform.down(0, kWalkForward.x, kWalkForward.y);
    w.platform.down(1, kSearchArea.x, kSearchArea.y);
    engine::Quaternion swingBefore = arm.localRotation();
    for (int frame = 0; frame < 20; ++frame) {
        w.frames(1);
        ASSERT_EQ(detector().position(), pinned) << "frame " << frame;
        ASSERT_EQ(detector().rotation(), heading) << "frame " << frame;
        ASSERT_EQ(camera().position().x, pinned.x) << "frame " << frame;
        ASSERT_EQ(camera().position().y, pinned.y) << "frame " << frame;
    }
    EXPECT_NE(arm.localRotation(), swingBefore);
    w.platform.up(0, kWalkForward.x, kWalkForward.y);
    w.platform.up(1, kSearchArea.x, kSearchArea.y);
    w.frames(1);
    // Once the find is dug, the same walk moves the detector again.
    digByHand();
    w.finishDig();
    walk(0.5f);
    EXPECT_NE(detector().position(), pinned);
}

// Screens that carry the detector away and back while the move hint waits, opened before the hint
// records where the view is (the hint has just come) or after.
struct Interruption {
    const char* name;
    void (*open)(Tutorial&);
    void (*close)(Tutorial&);
    bool hidesTheTutorial;
};

void backKey(Tutorial& t) {
    t.w.platform.next.backKey = true;
    t.w.frames(1);
}
void tapPauseControl(Tutorial& t) {
    t.w.tapControl("Ekwipunek / Pauza");
    t.seconds(0.5f);
}

const Interruption kExitQuestion{"ExitQuestion", backKey, backKey, true};
const Interruption kPauseScreen{"PauseScreen", tapPauseControl, tapPauseControl, false};

class MoveHintAcrossScreens : public Tutorial,
                              public ::testing::WithParamInterface<std::tuple<Interruption, bool>> {};

TEST_P(MoveHintAcrossScreens, OpeningAndClosingAScreenIsNoMove) {
    const auto& [screen, beforeTheHintRecords] = GetParam();
    // Given the move hint just come (it records the view 0.555 s later) or waiting for the first move,
    startFirstRound();
    untilShown(tutorial::kSterowanieText1);
    if (!beforeTheHintRecords) seconds(1);
    const engine::Vector3 before = detector().position();
    // when a screen opens, stays a while and closes,
    screen.open(*this);
    EXPECT_NE(w.mode(), mode::kSearching);
    seconds(2);
    if (screen.hidesTheTutorial) {
        EXPECT_EQ(shown(tutorial::kSterowanieText1), nullptr) << "the question is asked over the round alone";
        EXPECT_EQ(camera().position().x, before.x) << "the view stays on the round";
        EXPECT_EQ(camera().position().y, before.y);
    }
    screen.close(*this);
    ASSERT_EQ(w.mode(), mode::kSearching);
    EXPECT_EQ(detector().position(), before);
    // then the hint still waits;
    seconds(4);
    EXPECT_NE(shown(tutorial::kSterowanieText1), nullptr);
    EXPECT_NE(shown(tutorial::kSterowanieIkonki1), nullptr);
    // a real walk then ends it.
    walk(0.5f);
    untilGone(tutorial::kSterowanieText1, 200);
}

INSTANTIATE_TEST_SUITE_P(Screens, MoveHintAcrossScreens,
                         ::testing::Combine(::testing::Values(kExitQuestion, kPauseScreen), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BeforeTheHintRecords" : "AfterTheHintRecords");
                         });

}  // namespace
}  // namespace roundtest
