/*
 * Plays a round frame by frame and checks the screens that interrupt it: the exit question, the
 * pause and inventory screen, a dig and the show of a find. Input is placed in the platform's next
 * frame, a frame is run, and the outcome is read from the round's mode, the objects in the scene
 * and the settings store. The inventory screen may need several frames to build or clear, so tests
 * with finds in it wait with framesUntil() under a frame limit. Tests that loop over cases build a
 * new RoundWorld each time, so no case inherits the mode or store of the one before.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

struct RoundScreens : ::testing::Test {
    void SetUp() override {
        // The length has to be in the store before load(), since the round takes it from there.
        // The single frame then gets the start of the round over with before a test touches it.
        w.settings.setInt(kCzasTrwania, 5);
        w.load();
        w.frames(1);
    }
    // The key is seen in the frame run here, so the mode can be checked as soon as this returns.
    void backKey() {
        w.platform.next.backKey = true;
        w.frames(1);
    }
    void pause() {
        w.platform.next.pause = true;
        w.frames(1);
    }
    engine::Transform& detector() { return w.object("Zorvik STEROWANIE").transform(); }
    RoundWorld w;
};

TEST_F(RoundScreens, TheBackKeyOpensAndClosesTheExitQuestionOnlyInPlay) {
    struct Case { float before, after; };
    // Searching and shovel mode lead to the question, the question leads back to searching, and
    // the other four modes must come out as they went in.
    for (Case c : {Case{mode::kSearching, mode::kExitQuestion}, Case{mode::kShovel, mode::kExitQuestion},
                   Case{mode::kExitQuestion, mode::kSearching}, Case{mode::kInventory, mode::kInventory},
                   Case{mode::kPassing, mode::kPassing}, Case{mode::kRoundOver, mode::kRoundOver},
                   Case{mode::kHolePressed, mode::kHolePressed}}) {
        RoundWorld fresh;
        fresh.settings.setInt(kCzasTrwania, 5);
        fresh.load();
        fresh.frames(1);
        // The question is opened through the round's own call. The other modes are merely set,
        // without the play that normally leads to them.
        if (c.before == mode::kExitQuestion)
            fresh.round().WyjdzDoMenuZapytanie();
        else
            fresh.setMode(c.before);
        fresh.platform.next.backKey = true;
        fresh.frames(1);
        EXPECT_EQ(fresh.mode(), c.after) << c.before;
    }
}

// The mode is asserted before the key is pressed, so the test cannot pass on a dig that never
// began. The flag must stay false too: the key may not leave a question waiting for the end of the
// dig.
TEST_F(RoundScreens, TheBackKeyDoesNothingDuringADig) {
    w.digFind(7);
    ASSERT_EQ(w.mode(), mode::kDigging);
    backKey();
    EXPECT_EQ(w.mode(), mode::kDigging);
    EXPECT_FALSE(w.round().Wpotwierdzenie);
}

TEST_F(RoundScreens, TwiceInShovelModeLeavesTheDetectorInHandWhereItWas) {
    // Both place and heading differ from the parked values checked below, so a detector that was
    // never put back cannot pass for a restored one.
    detector().setPosition({130, 70, 0});
    detector().setEulerAngles({0, 0, 20});
    engine::Quaternion heading = detector().rotation();
    w.round().PrzelaczLopate();
    ASSERT_EQ(w.mode(), mode::kShovel);
    // Set to true so that both halves show: the question clears the flag while it is up, and
    // closing it brings the earlier value back. Starting from false, a lost value would go
    // unnoticed.
    TekstGUI::blokadaRuchu = true;
    backKey();
    EXPECT_EQ(w.mode(), mode::kExitQuestion);
    EXPECT_TRUE(TekstGUI::graZatrzymana);
    EXPECT_FALSE(TekstGUI::blokadaRuchu);
    // While the question is up the detector is parked at y 500 without rotation, and the minimap
    // and LopataP are gone.
    EXPECT_EQ(detector().position(), (engine::Vector3{0, 500, 0}));
    EXPECT_EQ(detector().rotation(), engine::Quaternion::identity());
    EXPECT_FALSE(w.round().Minimapka->activeSelf());
    EXPECT_EQ(w.scene().find("LopataP"), nullptr);
    backKey();
    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_FALSE(TekstGUI::graZatrzymana);
    EXPECT_TRUE(TekstGUI::blokadaRuchu);
    EXPECT_EQ(detector().position(), (engine::Vector3{130, 70, 0}));
    EXPECT_EQ(detector().rotation(), heading);
    EXPECT_NE(w.scene().find("LopataP"), nullptr);
    // The flag is static and does not go away with the fixture's world, so it is put back by hand
    // for the tests that follow.
    TekstGUI::blokadaRuchu = false;
}

TEST_F(RoundScreens, PauseInSearchSavesAndOpensThePauseScreen) {
    w.round().Ekwipunek = {"Przedmiot4"};
    w.round().IlosciPrzedmiotowWEkwipunku = {2};
    pause();
    EXPECT_EQ(w.settings.getString(kZapisano), "T");
    // Each entry in the stored record is closed by a star, so a single find reads as its name and
    // one star.
    EXPECT_EQ(w.settings.getString("EkwipunekT"), "Przedmiot4*");
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kInventory; }, 10));
    EXPECT_NE(w.scene().find("Pauza(Text)(Clone)"), nullptr);
    EXPECT_NE(w.scene().find("TLO(Clone)"), nullptr);
    EXPECT_EQ(w.text("Przedmiot4(Clone)ILOSC"), "2");
}

TEST_F(RoundScreens, PauseWithTheScreenUpOrBeingLaidOutSavesButOpensNoSecondScreen) {
    // With no finds the screen is fully up after one frame. With three it is still being laid out
    // right after WYSWIETL(), which is why no frame is run in that case and the pause lands in
    // kPassing.
    for (int kinds : {0, 3}) {
        RoundWorld fresh;
        fresh.settings.setInt(kCzasTrwania, 5);
        fresh.load();
        fresh.frames(1);
        for (int i = 1; i <= kinds; ++i) {
            fresh.round().Ekwipunek.push_back("Przedmiot" + std::to_string(i));
            fresh.round().IlosciPrzedmiotowWEkwipunku.push_back(1);
        }
        fresh.round().WYSWIETL();
        float expected = kinds ? mode::kPassing : mode::kInventory;
        if (!kinds) fresh.frames(1);
        ASSERT_EQ(fresh.mode(), expected);
        // Overwritten so that a T read after the next frame must have been written in that frame.
        fresh.settings.setString(kZapisano, "N");
        fresh.platform.next.pause = true;
        fresh.frames(1);
        EXPECT_EQ(fresh.settings.getString(kZapisano), "T") << kinds;
        ASSERT_TRUE(fresh.framesUntil([&] { return fresh.mode() == mode::kInventory; }, 10));
        EXPECT_TRUE(fresh.round().zmiana);
        int backdrops = 0;
        // Destroyed objects can still be in the list, so they are left out of the count.
        for (const auto& o : fresh.scene().objects())
            if (o->name() == "TLO(Clone)" && !o->destroyed()) ++backdrops;
        EXPECT_EQ(backdrops, 1) << kinds;
    }
}

TEST_F(RoundScreens, PauseWithTheExitQuestionUpSavesAndLeavesItUp) {
    detector().setPosition({140, 20, 0});
    w.tapControl("LopataP");
    backKey();
    ASSERT_EQ(w.mode(), mode::kExitQuestion);
    pause();
    EXPECT_EQ(w.settings.getString(kZapisano), "T");
    EXPECT_EQ(w.mode(), mode::kExitQuestion);
    EXPECT_FALSE(w.round().zmiana);
    // Still parked: the pause neither closed the question nor handed the detector back.
    EXPECT_EQ(detector().position(), (engine::Vector3{0, 500, 0}));
    // Its own control closes it: the detector is in hand where it was.
    w.tap(w.screenPoint(w.object("Stay").transform().position()));
    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_EQ(detector().position(), (engine::Vector3{140, 20, 0}));
}

TEST_F(RoundScreens, PauseAtTheEndOfTheRoundSavesNothing) {
    // A frame takes 0.1 off the counter, so 0.05 runs out at once.
    w.round().LicznikCzasu = 0.05f;
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kRoundOver; }, 10));
    pause();
    EXPECT_EQ(w.settings.getString(kZapisano), "N");
    EXPECT_FALSE(w.settings.hasKey("DaneFloatT"));
}

TEST_F(RoundScreens, PauseDuringADigSavesWithoutTheFindUntilTheDigEnds) {
    w.digFind(7);
    pause();
    EXPECT_EQ(w.settings.getString(kZapisano), "T");
    EXPECT_EQ(w.settings.getString("EkwipunekT"), "");
    EXPECT_FALSE(w.round().zmiana);
    // No second pause follows, so the record that now holds the find was written by the end of the
    // dig itself.
    w.finishDig();
    EXPECT_EQ(w.settings.getString("EkwipunekT"), "Przedmiot7*");
}

// The find on show has its points and its hole already: the save carries it too, and the end of
// the show does not count it again.
TEST_F(RoundScreens, PauseWhileAFindIsOnShowSavesItButOpensNoScreen) {
    w.digFind(7);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kPassing; }));
    pause();
    EXPECT_EQ(w.settings.getString(kZapisano), "T");
    EXPECT_EQ(w.settings.getString("EkwipunekT"), "Przedmiot7*");
    // Names and counts are kept in two parallel records. A find counted again at the end of the
    // show would turn 1* into 2* below.
    EXPECT_EQ(w.settings.getString("IlosciPrzedmiotowWEkwipunkuT"), "1*");
    w.finishDig();
    w.frames(3);
    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_FALSE(w.round().zmiana);
    EXPECT_EQ(w.scene().find("TLO(Clone)"), nullptr);
    EXPECT_EQ(w.round().IlosciPrzedmiotowWEkwipunku, (std::vector<int>{1}));
    EXPECT_EQ(w.settings.getString("EkwipunekT"), "Przedmiot7*");
    EXPECT_EQ(w.settings.getString("IlosciPrzedmiotowWEkwipunkuT"), "1*");
}

// Given a find on show, when the app is paused and then killed, then the next launch restores
// the round with the find, its points and its hole together.
TEST_F(RoundScreens, AFindOnShowWhenTheAppIsKilledIsInTheRestoredRound) {
    w.digFind(7);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kPassing; }));
    int points = w.round().Punkty;
    pause();

    RoundWorld next;
    // The store is taken over and the load flag set before load(), because that is when the new
    // round decides between restoring and starting afresh.
    next.useStoreOf(w);
    next.settings.setString(kWczytaj, "T");
    next.load();
    next.frames(1);
    EXPECT_EQ(next.round().Ekwipunek, (std::vector<std::string>{"Przedmiot7"}));
    EXPECT_EQ(next.round().IlosciPrzedmiotowWEkwipunku, (std::vector<int>{1}));
    EXPECT_EQ(next.round().Punkty, points);
    EXPECT_EQ(next.round().holes.size(), 1u);
    EXPECT_NE(next.scene().find("0"), nullptr);
}

TEST_F(RoundScreens, TheInventoryScreenLaysOutItsGridAndClearsItAgain) {
    // Eight kinds are one more than a column holds, and each has its own count, so a label on the
    // wrong item would show.
    for (int i = 1; i <= 8; ++i) {
        w.round().Ekwipunek.push_back("Przedmiot" + std::to_string(i));
        w.round().IlosciPrzedmiotowWEkwipunku.push_back(i);
    }
    detector().setEulerAngles({0, 0, 35});
    w.round().PrzelaczLopate();
    w.round().WYSWIETL();
    EXPECT_EQ(w.mode(), mode::kPassing);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kInventory; }, 20));
    engine::Vector3 camera = w.object("Main Camera").transform().position();
    // The seventh item sits at the bottom of the first column, 5.7 below the camera. The eighth
    // starts the next column at the top, 4.8 above it and 1.93 further right, at -9.45 + 1.93 =
    // -7.52.
    engine::Vector3 eighth = w.object("Przedmiot8(Clone)").transform().position();
    EXPECT_NEAR(eighth.x - camera.x, -9.45f + 1.93f, 1e-3);
    EXPECT_NEAR(eighth.y - camera.y, 4.8f, 1e-3);
    EXPECT_EQ(eighth.z, -5.2f);
    engine::Vector3 seventh = w.object("Przedmiot7(Clone)").transform().position();
    EXPECT_NEAR(seventh.y - camera.y, -5.7f, 1e-3);
    engine::Vector3 label = w.object("Przedmiot8(Clone)ILOSC").transform().position();
    EXPECT_NEAR(label.x - eighth.x, -0.7f, 1e-4);
    EXPECT_NEAR(label.y - eighth.y, 0.45f, 1e-4);
    EXPECT_NEAR(label.z, -9.4f, 1e-4);
    EXPECT_EQ(w.text("Przedmiot8(Clone)ILOSC"), "8");
    EXPECT_EQ(detector().rotation(), engine::Quaternion::identity());
    EXPECT_FALSE(w.object("Zorvik").getComponent<engine::Collider>()->enabled());

    // The same call closes the screen. It was opened from shovel mode, yet the round returns to
    // searching, with the heading of 35 degrees restored.
    w.round().WYSWIETL();
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kSearching; }, 20));
    EXPECT_TRUE(w.scene().findAllWithTag("EKWIPUNEK").empty());
    for (const char* gone : {"TLO(Clone)", "Pauza(Text)(Clone)", "Opis(Clone)", "TloOpisuPrzedmiotu(Clone)",
                             "Przedmiot1(Clone)ILOSC"})
        EXPECT_EQ(w.scene().find(gone), nullptr) << gone;
    EXPECT_NEAR(detector().eulerAngles().z, 35, 1e-3);
    EXPECT_TRUE(w.object("Zorvik").getComponent<engine::Collider>()->enabled());
    EXPECT_EQ(w.object("Zorvik STEROWANIE").transform().position().z, 0);
}

// With nothing to lay out or clear, one frame is enough in each direction.
TEST_F(RoundScreens, AnEmptyInventoryOpensAndClosesNormally) {
    w.round().WYSWIETL();
    w.frames(1);
    EXPECT_EQ(w.mode(), mode::kInventory);
    EXPECT_NE(w.scene().find("Pauza(Text)(Clone)"), nullptr);
    w.round().WYSWIETL();
    w.frames(1);
    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_EQ(w.scene().find("TLO(Clone)"), nullptr);
}

TEST_F(RoundScreens, ThePauseControlOpensTheScreen) {
    engine::Vector3 at = w.object("Ekwipunek / Pauza").transform().position();
    // The control's x and y go to tap() as they are, while the Stay control's position is first
    // put through screenPoint().
    w.tap({at.x, at.y});
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kInventory; }, 5));
}

}  // namespace
}  // namespace roundtest
