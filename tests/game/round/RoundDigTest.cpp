/*
 * Plays digs through a loaded round, frame by frame: the detector head passes over a buried find,
 * the shovel is brought over it, the find is shown and then put away. The checks follow that path
 * through the round's mode, the texts on screen, the scene's objects and the stored records. The
 * fixture turns vibration, sound and the minimap on before loading, so the round starts with them;
 * tests that need other settings build their own world. A frame is 0.1 s, which is what the frame
 * counts rest on.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

struct RoundDig : ::testing::Test {
    void SetUp() override {
        w.settings.setInt(kCzasTrwania, 5);
        w.settings.setString(kWibracjeWykrywacza, "ON");
        w.settings.setString(kDzwiekWykrywacza, "ON");
        w.settings.setString(kMinimapka, "ON");
        w.load();
        w.frames(1);
    }
    RoundWorld w;
};

TEST_F(RoundDig, PassingTheHeadOverAFindSignalsAndMarksItDetected) {
    // This flag is static and outlives a test's world, so it is cleared first; otherwise an
    // earlier detection could make the check below pass.
    TekstGUI::wykrytyPrzedmiot = false;
    engine::GameObject& find = w.buryUnderHead(7);
    w.frames(1);
    auto* buried = find.getComponent<ObslugaPrzedmiotow>();
    EXPECT_TRUE(buried->Wykryte);
    EXPECT_TRUE(TekstGUI::wykrytyPrzedmiot);
    EXPECT_EQ(w.platform.recorded.vibrations, (std::vector<int>{175}));
    // The number shown is drawn near the find's own value, from 1 below to 3 above, so only the
    // bounds can be checked.
    int reading = std::stoi(w.text("VID"));
    EXPECT_GE(reading, findKind(7).vid - 1);
    EXPECT_LE(reading, findKind(7).vid + 3);
    EXPECT_EQ(Wykopywanie::czasWyswVID, 3);
    EXPECT_EQ(buried->A->clipName, beepClip(0, Metal::Gold));
    // The reading goes 3 to 4 seconds after the last detection.
    w.frames(29);
    // 29 frames are 2.9 s, short of the earliest moment the reading may go; the next 20 bring it
    // to 4.9 s, past the latest.
    EXPECT_NE(w.text("VID"), "");
    w.frames(20);
    EXPECT_EQ(w.text("VID"), "");
}

TEST(RoundDetection, ReadingsAreDrawnAroundTheTargetWithinTheirLimits) {
    struct Case { int vid, low, high; };
    // Draws run from 1 below the target to 3 above and are then cut to 1 to 150: target 1 would
    // give 0 to 4 but shows 1 to 4, target 150 would give 149 to 153 but shows 149 or 150, and 60
    // keeps its full 59 to 63.
    for (Case c : {Case{1, 1, 4}, Case{150, 149, 150}, Case{60, 59, 63}}) {
        RoundWorld w;
        w.settings.setInt(kCzasTrwania, 5);
        w.load();
        w.frames(1);
        engine::GameObject& find = w.buryUnderHead(20);
        find.getComponent<ObslugaPrzedmiotow>()->VID = c.vid;
        std::set<int> seen;
        // The checks after the loop want both ends of the range to have turned up, so there must
        // be many more passes than the five possible values.
        for (int pass = 0; pass < 60; ++pass) {
            auto* shape = find.getComponent<engine::Collider>();
            // Switching the collider off and on makes the standing overlap count as a new one, so
            // each pass draws a new reading without moving anything.
            shape->setEnabled(false);
            shape->setEnabled(true);
            w.frames(1);
            seen.insert(std::stoi(w.text("VID")));
        }
        EXPECT_EQ(*seen.begin(), c.low) << c.vid;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.vid;
    }
}

TEST(RoundDetection, WithSoundAndVibrationOffADetectionStillCounts) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 5);
    w.load();
    w.frames(1);
    engine::GameObject& find = w.buryUnderHead(5);
    w.frames(1);
    auto* buried = find.getComponent<ObslugaPrzedmiotow>();
    EXPECT_TRUE(buried->Wykryte);
    EXPECT_EQ(buried->A, nullptr);
    EXPECT_NE(w.text("VID"), "");
    EXPECT_TRUE(w.platform.recorded.vibrations.empty());
}

TEST_F(RoundDig, AFindNeverPassedOverIsNotDug) {
    // This find stays where the round put it and the head is not brought over it, so the shovel
    // alone must not start a dig.
    engine::GameObject& find = w.object("Przedmiot3 (1)");
    w.round().PrzelaczLopate();
    w.bringShovelOver(find.transform().position());
    w.frames(3);
    EXPECT_EQ(w.mode(), mode::kShovel);
    EXPECT_FALSE(w.round().PokazywanieZajete);
    EXPECT_NE(w.scene().find("Przedmiot3 (1)"), nullptr);
}

TEST_F(RoundDig, ADigFromDetectionToTheSavedStore) {
    w.round().UstawJezykMessage1("Punkty:");
    w.digFind(7);
    EXPECT_EQ(w.mode(), mode::kDigging);
    EXPECT_TRUE(w.round().PokazywanieZajete);
    EXPECT_TRUE(TekstGUI::wykopanyPrzedmiot);
    // The detector is hidden while the shovel is in hand.
    EXPECT_EQ(w.object("Zorvik STEROWANIE").transform().position().z, 10);
    w.finishDig();

    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_EQ(w.object("Zorvik STEROWANIE").transform().position().z, 0);
    EXPECT_EQ(w.scene().find("Przedmiot7 (1)"), nullptr);
    EXPECT_EQ(w.scene().find("Przedmiot7(Clone)"), nullptr);
    EXPECT_EQ(w.scene().find("TloPrzedmiotu(Clone)"), nullptr);
    // Holes are named by their index in the round's list, so the first one is "0".
    engine::GameObject& hole = w.object("0");
    EXPECT_EQ(hole.transform().position().z, 7);
    EXPECT_EQ(w.round().Punkty, findKind(7).value);
    EXPECT_EQ(w.text("Punkty"), "Punkty: " + std::to_string(findKind(7).value));
    EXPECT_EQ(w.round().Ekwipunek, (std::vector<std::string>{"Przedmiot7"}));
    EXPECT_EQ(w.round().IlosciPrzedmiotowWEkwipunku, (std::vector<int>{1}));

    EXPECT_EQ(w.settings.getString(kZapisano), "T");
    // Each piece of a record is followed by a star, the last one too.
    EXPECT_EQ(w.settings.getString("EkwipunekT"), "Przedmiot7*");
    EXPECT_EQ(w.settings.getString("IlosciPrzedmiotowWEkwipunkuT"), "1*");
    std::vector<float> holes;
    WczytajTabliceFloat(w.settings, kPozycjeWykopaneX, holes, EmptyRecordWarning::Silent);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_NEAR(holes[0], hole.transform().position().x, 1e-3);
    std::vector<float> numbers;
    WczytajTabliceFloat(w.settings, kDaneFloat, numbers, EmptyRecordWarning::Silent);
    // The twelve numbers are the time left, the points, the detector's x and y, and eight rotation
    // parts, so index 1 holds the points.
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_EQ(numbers[1], float(findKind(7).value));
    // One mark on the minimap for the hole.
    EXPECT_EQ(w.object("ZnaczkiWykopanychPrzedmiotow").transform().children().size(), 1u);
    ASSERT_TRUE(w.platform.fileSystem.files.count("settings.json"));
}

TEST_F(RoundDig, TheSameKindTwiceIsCountedTwiceUnderOneName) {
    w.digFind(12);
    w.finishDig();
    engine::GameObject& second = w.scene().instantiate(*w.scene().find("Przedmiot3 (1)"));
    // The tag decides the kind a find is counted as: this copy of a Przedmiot3 must go into the
    // inventory as a Przedmiot12.
    second.setTag("Przedmiot12");
    second.getComponent<ObslugaPrzedmiotow>()->WartoscPrzedmiotu = 5;
    // The copy gets its first frame before it is placed, so that nothing done in that frame can
    // move it away from the head again.
    w.frames(1);
    engine::Vector3 head = w.object("Zorvik").transform().position();
    second.transform().setPosition({head.x, head.y, 9});
    second.getComponent<engine::Collider>()->setEnabled(false);
    second.getComponent<engine::Collider>()->setEnabled(true);
    w.frames(1);
    w.round().PrzelaczLopate();
    w.bringShovelOver(head);
    w.frames(1);
    w.finishDig();
    EXPECT_EQ(w.round().Ekwipunek, (std::vector<std::string>{"Przedmiot12"}));
    EXPECT_EQ(w.round().IlosciPrzedmiotowWEkwipunku, (std::vector<int>{2}));
    EXPECT_NE(w.scene().find("1"), nullptr);
}

TEST_F(RoundDig, ATapWhileThePictureGrowsDoesNotEndTheShow) {
    w.digFind(7);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kPassing; }));
    // The tap comes 0.3 s into the passing mode, and 3 s later the picture must still be there, so
    // an early tap is not kept and acted on afterwards either.
    w.frames(3);
    w.tap({640, 360});
    w.frames(30);
    EXPECT_TRUE(w.round().PokazywanieZajete);
    EXPECT_NE(w.scene().find("Przedmiot7(Clone)"), nullptr);
}

TEST_F(RoundDig, TheRoundsTimeStopsWhileAFindIsOnShow) {
    w.digFind(7);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kPassing; }));
    float before = w.round().LicznikCzasu;
    w.frames(20);
    // Exact equality is meant: 20 counted frames would have taken 2 s off.
    EXPECT_EQ(w.round().LicznikCzasu, before);
}

TEST_F(RoundDig, NegativeValuesLowerThePointsAndShowWithoutAPlus) {
    // Only the low sixteen bits count, as a signed number: 65531 is 65536 - 5 and so is worth -5.
    w.object("Przedmiot7 (1)").getComponent<ObslugaPrzedmiotow>()->WartoscPrzedmiotu = 65536 - 5;
    w.digFind(7);
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kPassing; }));
    EXPECT_EQ(w.text("IlePunktowDodano"), "-5");
    EXPECT_EQ(w.round().Punkty, -5);
}

TEST_F(RoundDig, ObjectsTaggedNieWykopujStayInTheGround) {
    engine::GameObject& find = w.buryUnderHead(7);
    // The tag is changed before the head's pass is processed, so the find is refused for its tag
    // and not for lack of a pass.
    find.setTag("NieWykopuj");
    w.frames(1);
    w.round().PrzelaczLopate();
    w.bringShovelOver(find.transform().position());
    w.frames(2);
    EXPECT_FALSE(w.round().PokazywanieZajete);
    EXPECT_EQ(w.mode(), mode::kShovel);
}

}  // namespace
}  // namespace roundtest
