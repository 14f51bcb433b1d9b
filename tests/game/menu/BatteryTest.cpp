// The battery on the menu scene: the time answer with time away and a round's cost, the countdown
// and the start threshold, the failures of the time request, and the saves on pause, quit and
// the hand-over to the round. The full charge time is 3600 s.
#include <gtest/gtest.h>

#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"

namespace menutest {
namespace {

using namespace zorvik;

// Each test gets its own world. Tests that loop over several cases build a fresh MenuWorld per
// case instead, so that settings and saved files do not carry over.
struct Battery : ::testing::Test {
    // A player who has seen the menu before.
    void returning() { w.settings.setString(kPierwszyRazWGrze, "N"); }
    // Tests that need stored settings put them in before calling this, since the menu takes up its
    // stored state when it starts.
    void start() {
        w.loadMenu();
        w.frames(1);
    }
    // Plays the part of the server's answer, then runs one frame so that the texts, sprites and
    // buttons can follow it.
    void answer(int serverTime) {
        w.send("WczytajCzas", serverTime);
        w.frames(1);
    }
    // '#' a full segment, '.' an empty one, segment 0 first.
    std::string segments() {
        std::string out;
        for (int i = 0; i < 5; ++i) {
            auto* image = w.object("WskaznikBaterie" + std::to_string(i)).getComponent<engine::UiImage>();
            out += image->sprite == w.resources.sprite("IkonkaBateriiNaladowana") ? '#' : '.';
        }
        return out;
    }
    std::string status() { return w.text("CzasLadowaniaBateriiTEXT"); }
    engine::UiText& statusText() { return *w.object("CzasLadowaniaBateriiTEXT").getComponent<engine::UiText>(); }
    // True only when both start buttons can be pressed.
    bool canStart() { return w.interactable("PrzyciskStartu") && w.interactable("PrzyciskStartuSamouczka"); }
    // Reads the file afresh, so it sees what was really saved, while w.settings also holds values
    // not yet written.
    engine::StoredSettings onDisk() { return engine::StoredSettings(w.platform.fileSystem, "settings.json"); }

    MenuWorld w;
};

TEST_F(Battery, TheFirstStartEverMayPlayAtOnceAndIsFullWhenTheTimeArrives) {
    start();
    // A returning player has to wait for the time answer; without the first-time key the buttons
    // work before it comes.
    EXPECT_TRUE(canStart());
    EXPECT_FALSE(w.interactable("BatteryVideo"));
    EXPECT_EQ(status(), "Please wait...");
    answer(1000);
    EXPECT_EQ(w.menu().PozostalyCzas, 0);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(segments(), "#####");
    EXPECT_TRUE(canStart());
    EXPECT_FALSE(w.interactable("BatteryVideo")) << "nothing to charge";
}

TEST_F(Battery, TheVideoButtonIsARoundPlayOfferOfThreeSegmentsBesideTheBattery) {
    start();
    engine::GameObject& video = w.object("BatteryVideo");
    EXPECT_EQ(video.getComponent<engine::UiImage>()->sprite, w.resources.sprite("RoundButton"));
    EXPECT_EQ(w.text("BatteryVideo Label"), "\u25B6");
    EXPECT_EQ(w.text("BatteryVideo Reward"), "+3");
    // Clear of the last segment, so a full battery reads as five of five.
    const auto& last = w.object("WskaznikBaterie4");
    // Positions are the centres of the images, so half of each width is taken off to measure from
    // the button's left edge to the segment's right edge. A negative result would mean they
    // overlap.
    const float gap = (video.transform().position().x - video.getComponent<engine::UiImage>()->width / 2) -
                      (last.transform().position().x + last.getComponent<engine::UiImage>()->width / 2);
    EXPECT_GT(gap, 0.2f);
}

TEST_F(Battery, AFinishedTenMinuteRoundTakesTwoFifthsAndTheCostIsStoredAtOnce) {
    returning();
    w.settings.setInt(kOstatniCzas, 3600);
    // "T" marks a round whose cost is still to be taken, and the next line gives its length in
    // minutes.
    w.settings.setString(kZmniejszBaterie, "T");
    w.settings.setInt(kOstatnioUstawionyCzasTrwaniaRundy, 10);
    start();
    EXPECT_FALSE(canStart()) << "waiting for the time";
    answer(50000);
    Przycisk2& m = w.menu();
    // StartowyCzas is the charge missing when the answer came. Ten minutes cost two fifths of
    // 3600, which is 1440. The 2160 left fill three segments of 720, and 1440 s read as 24:00.
    EXPECT_EQ(m.StartowyCzas, 1440);
    EXPECT_EQ(segments(), "###..");
    EXPECT_EQ(status(), "Remaining time: 24:00");
    EXPECT_TRUE(canStart()) << "a 10-minute round needs two segments";
    EXPECT_TRUE(statusText().bold);
    EXPECT_FALSE(statusText().italic);
    EXPECT_TRUE(w.interactable("BatteryVideo"));
    engine::StoredSettings saved = onDisk();
    // The mark is cleared in the same save that lowers the charge. If only one of them reached the
    // disk, the next start would take the cost twice or not at all.
    EXPECT_EQ(saved.getString(kZmniejszBaterie), "N");
    EXPECT_EQ(saved.getInt(kOstatniCzas), 3600 - 1440);
    // The server's time plus the seconds the menu has run since, so the stored moment keeps up
    // with the clock without asking again.
    EXPECT_EQ(saved.getInt(kOstatniCzasWyjscia), 50000 + m.TIME);

    w.send("ZmienCzasTrwania");
    w.frames(1);
    EXPECT_EQ(w.settings.getInt(kCzasTrwania), 20);
    // The battery still has its three segments; only the chosen length has changed.
    EXPECT_FALSE(canStart()) << "a 20-minute round needs four";
    EXPECT_TRUE(statusText().italic);
    EXPECT_EQ(statusText().color, (engine::Color{0.6823f, 0.0117f, 0.0117f, 1}));
}

TEST_F(Battery, TheChargeFollowsTheStoredChargeAndTheServersTimeAway) {
    struct Case { std::optional<int> charge, leftAt; int now; int missing; const char* what; };
    // Missing charge is 3600 less the stored charge and the time away, and never below 0. The
    // first case gives 3600 - 1000 - 600 = 2000. In the third the time away is -500, so 3100 is
    // missing. In the fourth 50000 s away would go far below 0.
    for (Case c : {Case{1000, 40000, 40600, 2000, "ten minutes away charge ten minutes"},
                   Case{1000, std::nullopt, 40600, 2600, "no time away known, none counted"},
                   Case{1000, 40000, 39500, 3100, "a server clock that went back takes charge"},
                   Case{1000, 40000, 90000, 0, "long away fills the battery"},
                   Case{std::nullopt, std::nullopt, 40000, 0, "nothing saved yet reads as full"}}) {
        MenuWorld fresh;
        fresh.settings.setString(kPierwszyRazWGrze, "N");
        // Unknown values are left out of the settings rather than stored as 0, because a missing
        // key has a meaning of its own: no saved charge reads as full.
        if (c.charge) fresh.settings.setInt(kOstatniCzas, *c.charge);
        if (c.leftAt) fresh.settings.setInt(kOstatniCzasWyjscia, *c.leftAt);
        fresh.loadMenu();
        fresh.frames(1);
        fresh.send("WczytajCzas", c.now);
        EXPECT_EQ(fresh.menu().StartowyCzas, c.missing) << c.what;
    }
}

TEST_F(Battery, TheCountdownRunsWithTheMenuClock) {
    returning();
    w.settings.setInt(kOstatniCzas, 3600 - 65);
    start();
    answer(7000);
    // The next check needs the full 65 s, so no second may have passed yet.
    ASSERT_EQ(w.menu().TIME, 0);
    EXPECT_EQ(status(), "Remaining time: 1:05");
    w.frames(100);  // 10 s at 0.1 s a frame
    ASSERT_EQ(w.menu().TIME, 10);
    EXPECT_EQ(w.menu().PozostalyCzas, 55);
    EXPECT_EQ(status(), "Remaining time: 0:55");
    // Another 70 s, 80 in all, for a charge that needed 65: the countdown must stop at 0 and not
    // go negative.
    w.frames(700);
    EXPECT_EQ(w.menu().PozostalyCzas, 0);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(segments(), "#####");
    EXPECT_FALSE(w.interactable("BatteryVideo"));
}

TEST_F(Battery, AFailedTimeRequestShowsWhyThenGoesOnFromTheStoredCharge) {
    struct Case { bool timedOut; const char* shown; };
    for (Case c : {Case{true, "Maximum waiting time has expired!"}, Case{false, "No internet connection!"}}) {
        MenuWorld fresh;
        fresh.settings.setString(kPierwszyRazWGrze, "N");
        fresh.settings.setInt(kOstatniCzas, 2880);
        fresh.settings.setInt(kOstatniCzasWyjscia, 1000);
        fresh.loadMenu();
        fresh.frames(1);
        // The argument tells the two failures apart: true for a timeout, false for no connection.
        fresh.send("BladWczytywaniaCzasu", c.timedOut);
        fresh.frames(1);
        EXPECT_EQ(fresh.text("CzasLadowaniaBateriiTEXT"), c.shown);
        // With the frame before it this makes 14 frames of 0.1 s. The two frames further down
        // reach 1.6 s, past the 1.5 s the reason stays up.
        fresh.frames(13);  // 1.4 s: still showing why
        EXPECT_EQ(fresh.text("CzasLadowaniaBateriiTEXT"), c.shown);
        EXPECT_FALSE(fresh.menu().wczytanoCzas);
        fresh.frames(2);
        EXPECT_TRUE(fresh.menu().wczytanoCzas);
        // 3600 - 2880 = 720. The stored leaving time of 1000 plays no part.
        EXPECT_EQ(fresh.menu().StartowyCzas, 720) << "no time away without the server's clock";
        EXPECT_EQ(fresh.menu().CzasInternetowy, 0);
        // 720 s would read 12:00, but the menu clock has already run for a second or more. The
        // prefix accepts 11:50 to 11:59, so the check does not depend on the exact second.
        EXPECT_EQ(fresh.text("CzasLadowaniaBateriiTEXT").rfind("Remaining time: 11:5", 0), 0u)
            << fresh.text("CzasLadowaniaBateriiTEXT");
        // Without a server time in this visit, leaving keeps no time to count away from.
        fresh.platform.next.quit = true;
        fresh.frames(1);
        engine::StoredSettings saved(fresh.platform.fileSystem, "settings.json");
        EXPECT_FALSE(saved.hasKey(kOstatniCzasWyjscia));
        // The charge gained while the menu was open is still saved; only the leaving time is
        // dropped.
        EXPECT_EQ(saved.getInt(kOstatniCzas), 3600 - fresh.menu().PozostalyCzas);
    }
}

TEST_F(Battery, PausingSavesAndResumingAsksForTheTimeAgain) {
    returning();
    w.settings.setInt(kOstatniCzas, 1600);
    start();
    // This pause comes before any answer, when the missing charge is not yet known and a save
    // would put a wrong charge over the 1600.
    w.platform.next.pause = true;
    w.frames(1);
    EXPECT_EQ(w.settings.getInt(kOstatniCzas), 1600) << "nothing is saved before the charge is known";
    w.platform.next.resume = true;
    w.frames(1);
    answer(20000);
    Przycisk2& m = w.menu();
    // 3600 - 1600, with no time away because the first pause stored no leaving time.
    EXPECT_EQ(m.StartowyCzas, 2000);
    // Three seconds, so that the saved charge and time have moved on from the answer's values.
    w.frames(30);
    w.platform.next.pause = true;
    w.frames(1);
    engine::StoredSettings saved = onDisk();
    EXPECT_EQ(saved.getInt(kOstatniCzas), 3600 - m.PozostalyCzas);
    EXPECT_EQ(saved.getInt(kOstatniCzasWyjscia), 20000 + m.TIME);

    // Taken just before resuming, so the check below counts only the request that resuming makes.
    const int asked = w.timeRequests->asked;
    w.platform.next.resume = true;
    w.frames(1);
    EXPECT_EQ(w.timeRequests->asked, asked + 1);
    EXPECT_FALSE(m.wczytanoCzas);
    EXPECT_LE(m.TIME, 1) << "the clock starts again";
    // The waiting pattern. A charge fills the segments from the first one on, so this cannot be
    // taken for a reading.
    EXPECT_EQ(segments(), ".#.#.");
    EXPECT_FALSE(canStart());
    // The network fails now: the save keeps no server time, so toggling the network charges nothing.
    w.send("BladWczytywaniaCzasu", false);
    // 1.6 s, past the 1.5 s the failure is shown, so the menu has gone on from the stored charge.
    w.frames(16);
    // The earlier answer is still held here, yet the save below must leave the time out. Having
    // some server time is not enough; it must belong to the latest request.
    EXPECT_EQ(m.CzasInternetowy, 20000);
    w.platform.next.pause = true;
    w.frames(1);
    EXPECT_FALSE(onDisk().hasKey(kOstatniCzasWyjscia));
}

// Half of 3600 s charged: the upgrade halves the full time and what is missing, wherever the
// purchase falls beside the time answer; never a free charge.
TEST_F(Battery, TheChargingUpgradeHalvesWhatIsMissingBeforeOrAfterTheTimeAnswer) {
    enum class When { BeforeTheAnswer, AfterTheAnswer, BeforeAPauseAndResume };
    // The same result is expected in all three orders, as the purchase must not depend on when the
    // server answers.
    for (When when : {When::BeforeTheAnswer, When::AfterTheAnswer, When::BeforeAPauseAndResume}) {
        MenuWorld fresh;
        fresh.settings.setString(kPierwszyRazWGrze, "N");
        fresh.settings.setString(kPieniadze, "5000");
        fresh.settings.setInt(kOstatniCzas, 1800);
        fresh.loadMenu();
        fresh.frames(1);
        if (when != When::AfterTheAnswer) fresh.send("Kup3");
        // Pausing and resuming after the purchase saves and reloads the battery before the charge
        // is known.
        if (when == When::BeforeAPauseAndResume) {
            fresh.platform.next.pause = true;
            fresh.frames(1);
            fresh.platform.next.resume = true;
            fresh.frames(1);
        }
        fresh.send("WczytajCzas", 40000);
        fresh.frames(1);
        if (when == When::AfterTheAnswer) fresh.send("Kup3");
        fresh.frames(1);
        Przycisk2& m = fresh.menu();
        // No second of the countdown may have passed, or less than 900 would be missing.
        ASSERT_EQ(m.TIME, 0);
        EXPECT_EQ(m.WymaganyCzas, 1800) << int(when);
        // 1800 of 3600 s were missing, so 900 of 1800 are now. Keeping the old stored charge of
        // 1800 against the new full time of 1800 would leave 0 missing, a full battery for free.
        EXPECT_EQ(m.PozostalyCzas, 900) << int(when);
    }
}

TEST_F(Battery, AFailureOfTheEarlierRequestNeverAnswersTheNextOne) {
    returning();
    start();
    w.send("BladWczytywaniaCzasu", true);
    // Half a second, so the pause falls while the failure's 1.5 s are still running.
    w.frames(5);
    w.platform.next.pause = true;
    w.frames(1);
    w.platform.next.resume = true;
    w.frames(1);
    w.frames(20);  // past the earlier failure's 1.5 s
    // If the old delay lived on, it would end the wait for the second request, which nobody has
    // answered.
    EXPECT_FALSE(w.menu().wczytanoCzas);
    EXPECT_EQ(status(), "Please wait...");
    EXPECT_FALSE(canStart());
}

TEST_F(Battery, AnAnswerArrivingWhileTheRoundLoadsChangesNothing) {
    returning();
    w.settings.setInt(kOstatniCzas, 3600);
    w.settings.setString(kZmniejszBaterie, "T");
    w.settings.setInt(kOstatnioUstawionyCzasTrwaniaRundy, 5);
    start();
    // No frame runs after this, so both answers arrive while the menu still exists but the
    // hand-over has begun.
    w.send("ZaladujPOZIOM1", false);
    w.send("WczytajCzas", 9000);
    w.send("BladWczytywaniaCzasu", false);
    EXPECT_NE(status(), "No internet connection!");
    engine::StoredSettings saved = onDisk();
    EXPECT_FALSE(saved.hasKey(kOstatniCzasWyjscia)) << "time in the round is never time away";
    EXPECT_EQ(saved.getString(kZmniejszBaterie), "T") << "the cost waits for the next menu";
    // A five-minute round is still to be paid for, but neither the hand-over nor the late answer
    // takes it from the charge.
    EXPECT_EQ(w.settings.getInt(kOstatniCzas), 3600);
    EXPECT_FALSE(w.menu().wczytanoCzas);
}

TEST_F(Battery, WhileTheSwitchIsOffPauseAndResumeLeaveTheBatteryAlone) {
    returning();
    start();
    answer(5000);
    // Switched off only after the answer, so a known charge is there to be disturbed.
    w.menu().MozliweWykonaniePauzy = false;
    const int asked = w.timeRequests->asked;
    w.platform.next.pause = true;
    w.frames(1);
    w.platform.next.resume = true;
    w.frames(1);
    // With the switch on, resuming makes one more request and goes back to waiting.
    EXPECT_EQ(w.timeRequests->asked, asked);
    EXPECT_TRUE(w.menu().wczytanoCzas);
    EXPECT_FALSE(w.settings.hasKey(kOstatniCzasWyjscia));
}

TEST_F(Battery, TheHandOverKeepsNoTimeToCountAwayEvenBeforeAnAnswer) {
    struct Case { bool answered; int storedCharge; };
    for (Case c : {Case{true, 3600 - 1000}, Case{false, 1234}}) {
        MenuWorld fresh;
        fresh.settings.setString(kPierwszyRazWGrze, "N");
        fresh.settings.setInt(kOstatniCzas, c.answered ? 2600 : 1234);
        // A leaving time is stored beforehand, so its absence after the hand-over shows that the
        // key was removed and not just never written.
        fresh.settings.setInt(kOstatniCzasWyjscia, 5000);
        fresh.loadMenu();
        fresh.frames(1);
        if (c.answered) {
            // The answer equals the stored leaving time, so no time away is counted and 3600 -
            // 2600 = 1000 s are missing.
            fresh.send("WczytajCzas", 5000);
            fresh.frames(1);
        }
        fresh.send("ZaladujPOZIOM1", false);
        // Read straight after the message with no frame between, so the hand-over itself must have
        // written the file.
        engine::StoredSettings saved(fresh.platform.fileSystem, "settings.json");
        EXPECT_FALSE(saved.hasKey(kOstatniCzasWyjscia)) << c.answered;
        EXPECT_EQ(saved.getString(kWczytaj), "N") << c.answered;
        if (c.answered)
            EXPECT_EQ(saved.getInt(kOstatniCzas), 3600 - fresh.menu().PozostalyCzas);
        else
            EXPECT_EQ(saved.getInt(kOstatniCzas), 1234) << "an unknown charge is never overwritten";
    }
}

}  // namespace
}  // namespace menutest
