/*
 * Runs rounds until their time is up, or leaves them early, and checks what stays in the settings
 * and on the screen. When the time is out the round first writes its points, merges its finds into
 * the menu inventory and clears its saved state, which liczenieWykonane signals; the end screen is
 * laid out over the following frames, and only then does the mode become kRoundOver. Tests
 * therefore wait for the flag or the mode, depending on what they check. Several set LicznikCzasu
 * close to zero instead of playing a full minute.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

std::vector<std::string> menuNames(engine::StoredSettings& s) {
    std::vector<std::string> names;
    WczytajTabliceString(s, kEkwipunekWMenu, names, EmptyRecordWarning::Silent);
    return names;
}

// Counts are written as ints but read back through the float reader; small whole numbers are exact
// in a float, so callers may compare with ==.
std::vector<float> menuCounts(engine::StoredSettings& s) {
    std::vector<float> counts;
    WczytajTabliceFloat(s, kIlosciPrzedmiotowWEkwipunkuWMenu, counts, EmptyRecordWarning::Silent);
    return counts;
}

// A cleared round needs both the "N" mark and the absence of each record's key; a record left
// behind empty would fail here.
void expectNoSavedRound(engine::StoredSettings& s) {
    EXPECT_EQ(s.getString(kZapisano), "N");
    for (std::string_view record : {kEkwipunek, kIlosciPrzedmiotowWEkwipunku, kWykopaneZiemieX, kWykopaneZiemieY,
                                    kPozycjeWykopaneX, kPozycjeWykopaneY, kDaneFloat})
        EXPECT_FALSE(s.hasKey(recordKey(record))) << record;
}

TEST(RoundEnd, AOneMinuteRoundEndsAndMergesItsFindsIntoTheMenu) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 1);
    ZapiszTablice(w.settings, kEkwipunekWMenu, std::vector<std::string>{"P", "Q"});
    ZapiszTablice(w.settings, kIlosciPrzedmiotowWEkwipunkuWMenu, std::vector<int>{2, 1});
    w.load();
    w.frames(1);
    w.round().Ekwipunek = {"Q", "R"};
    w.round().IlosciPrzedmiotowWEkwipunku = {3, 1};
    w.round().Punkty = 77;
    // Saving now gives the end of the round something to clear; without it the final check for
    // missing records would prove little.
    w.round().ZapiszStanGry();
    // 60.2 seconds in frames of 0.1: not over after 600, over by 603.
    w.frames(598);
    // With the frame after loading, 599 frames or 59.9 s have passed and about 0.3 s is left, so
    // nothing may be written yet.
    EXPECT_FALSE(w.round().liczenieWykonane);
    EXPECT_FALSE(w.settings.hasKey(kPunkty));
    w.frames(5);
    EXPECT_TRUE(w.round().liczenieWykonane);
    EXPECT_EQ(w.settings.getInt(kPunkty), 77);
    EXPECT_EQ(w.settings.getString(kZmniejszBaterie), "T");
    EXPECT_EQ(menuNames(w.settings), (std::vector<std::string>{"P", "Q", "R"}));
    // Q is in both lists and adds up to 1 + 3 = 4, P keeps its 2, and R is new and goes to the
    // end.
    EXPECT_EQ(menuCounts(w.settings), (std::vector<float>{2, 4, 1}));
    expectNoSavedRound(w.settings);

    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kRoundOver; }, 20));
    EXPECT_EQ(w.scene().find("Ekwipunek / Pauza"), nullptr);
    EXPECT_NE(w.scene().find("KoniecGry(Text)(Clone)"), nullptr);
    EXPECT_NE(w.scene().find("PrzyciskKoniecGry(Clone)"), nullptr);
    EXPECT_NE(w.scene().find("Q(Clone)ILOSC"), nullptr);
    // The end screen shows what this round found, 3, and not the merged menu count of 4.
    EXPECT_EQ(w.text("Q(Clone)ILOSC"), "3");
    // Written once: nothing changes later, the screen stays.
    w.settings.setInt(kPunkty, 5);
    w.frames(30);
    EXPECT_EQ(w.settings.getInt(kPunkty), 5);
    EXPECT_EQ(w.mode(), mode::kRoundOver);
}

TEST(RoundEnd, TimeWithAScreenUpIsNotCounted) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 1);
    w.load();
    w.frames(1);
    w.round().WYSWIETL();
    // 70 s pass, more than the whole round lasts, so any counting behind the screen would end it.
    w.frames(700);
    EXPECT_FALSE(w.round().liczenieWykonane);
    // The same call that put the screen up takes it down again; clearing takes some frames, hence
    // the wait for the searching mode.
    w.round().WYSWIETL();
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kSearching; }, 10));
    // 61 s cover the full 60.2 s, so the round ends even if hardly any time was used before the
    // screen came up.
    w.frames(610);
    EXPECT_TRUE(w.round().liczenieWykonane);
}

// The time also runs with the shovel in hand, and a held finger does not keep the round going.
TEST(RoundEnd, TheRoundEndsWithTheShovelInHand) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 1);
    w.load();
    w.frames(1);
    w.round().LicznikCzasu = 0.3f;
    w.tapControl("LopataP");
    ASSERT_EQ(w.mode(), mode::kShovel);
    w.platform.down(0, 600, 300);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kRoundOver; }, 30));
    // Taking out the shovel moves the detector to z 10, so the end of the round has to bring it
    // back to 0.
    EXPECT_EQ(w.object("Zorvik STEROWANIE").transform().position().z, 0);
    EXPECT_EQ(w.scene().find("LopataP"), nullptr);
    w.platform.up(0, 600, 300);
    w.frames(3);
    EXPECT_EQ(w.mode(), mode::kRoundOver);
}

// Held sideways or upright, the round's only way on lies on the screen and works.
TEST(RoundEnd, TheFinishingControlIsOnScreenAndLoadsTheGameOverScene) {
    for (engine::ScreenSize screen : {engine::ScreenSize{1280, 720}, engine::ScreenSize{720, 1280}}) {
        RoundWorld w;
        w.platform.screen = screen;
        w.load();
        w.frames(1);
        w.round().LicznikCzasu = 0.1f;
        ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kRoundOver; }, 20));
        engine::GameObject& control = w.object("PrzyciskKoniecGry(Clone)");
        // The tap point is worked out from the control's place in the world, so the tap below
        // works only if the control can be reached at this screen shape.
        const engine::Vector2 at = w.screenPoint(control.transform().position());
        EXPECT_GT(at.x, 0) << screen.width << "x" << screen.height;
        EXPECT_LT(at.x, float(screen.width)) << screen.width << "x" << screen.height;
        w.tap(at);
        w.frames(1);
        EXPECT_EQ(w.scene().name(), "Koniec gry") << screen.width << "x" << screen.height;
    }
}

TEST(RoundEnd, LeavingThroughTheExitQuestionWritesNoPoints) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 1);
    w.load();
    w.frames(1);
    w.round().Punkty = 40;
    w.round().WyjdzDoMenuZapytanie();
    // Leaving this way is not an end of the round: the 40 points stay out of kPunkty, yet the
    // settings still reach the file.
    w.round().WyjdzDoMenu();
    w.frames(1);
    EXPECT_FALSE(w.settings.hasKey(kPunkty));
    EXPECT_EQ(w.scene().name(), "Menu Startowe");
    EXPECT_TRUE(w.platform.fileSystem.files.count("settings.json"));
}

// The time runs out in the first 0.95 s of a dig: the dig finishes, its find is counted once,
// then the round ends and leaves no saved round behind.
TEST(RoundEnd, TimeRunningOutDuringADig) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 1);
    ZapiszTablice(w.settings, kEkwipunekWMenu, std::vector<std::string>{"Przedmiot7"});
    ZapiszTablice(w.settings, kIlosciPrzedmiotowWEkwipunkuWMenu, std::vector<int>{2});
    w.load();
    w.frames(1);
    // This must last through the frames digFind takes to reach the digging mode, yet run out
    // within the 5 frames, 0.5 s, that follow.
    w.round().LicznikCzasu = 0.35f;
    w.digFind(7);
    ASSERT_EQ(w.mode(), mode::kDigging);
    w.frames(5);
    EXPECT_LT(w.round().LicznikCzasu, 0.1f);
    // The time is used up, but the end of the round has to wait for the dig; otherwise the find in
    // hand would miss the merge.
    EXPECT_FALSE(w.round().liczenieWykonane);
    w.finishDig();
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kRoundOver; }, 20));

    EXPECT_EQ(w.settings.getInt(kPunkty), findKind(7).value);
    EXPECT_EQ(menuNames(w.settings), (std::vector<std::string>{"Przedmiot7"}));
    EXPECT_EQ(menuCounts(w.settings), (std::vector<float>{3}));
    expectNoSavedRound(w.settings);
    EXPECT_NE(w.scene().find("TLO(Clone)"), nullptr);
    EXPECT_NE(w.scene().find("Przedmiot7(Clone)ILOSC"), nullptr);
    // Another 5 s show that nothing still pending from the dig saves the round again or merges its
    // finds a second time.
    w.frames(50);
    expectNoSavedRound(w.settings);
    EXPECT_EQ(menuCounts(w.settings), (std::vector<float>{3}));
}

}  // namespace
}  // namespace roundtest
