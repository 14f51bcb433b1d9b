#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/round/ZakopywanieDolka.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

// A saved round with three holes, of which hole 1 was filled, and two kinds of finds.
void storeSavedRound(engine::StoredSettings& s, engine::Quaternion detector, engine::Quaternion head) {
    s.setString(kWczytaj, "T");
    s.setString(kZapisano, "T");
    s.setString(kMinimapka, "ON");
    ZapiszTablice(s, kEkwipunek, std::vector<std::string>{"Przedmiot4", "Przedmiot60"});
    ZapiszTablice(s, kIlosciPrzedmiotowWEkwipunku, std::vector<int>{2, 1});
    ZapiszTablice(s, kWykopaneZiemieX, std::vector<float>{10, 20, 30});
    ZapiszTablice(s, kWykopaneZiemieY, std::vector<float>{-5, -6, -7});
    ZapiszTablice(s, kPozycjeWykopaneX, std::vector<float>{10, 111111, 30});
    ZapiszTablice(s, kPozycjeWykopaneY, std::vector<float>{-5, 111111, -7});
    ZapiszTablice(s, kDaneFloat, std::vector<float>{125.5f, 160, 40, 60, detector.z, detector.w, head.z, head.w,
                                                    detector.y, detector.x, head.y, head.x});
}

std::vector<engine::GameObject*> holes(RoundWorld& w) {
    std::vector<engine::GameObject*> out;
    for (const auto& o : w.scene().objects())
        if (o->getComponent<ZakopywanieDolka>() && !o->destroyed()) out.push_back(o.get());
    return out;
}

TEST(RoundSave, ARestoredRoundBringsBackTimePointsFindsHolesAndMarks) {
    RoundWorld w;
    engine::Quaternion heading = engine::Quaternion::euler(0, 0, 30);
    engine::Quaternion headTurn = engine::Quaternion::euler(0, 0, 50);
    storeSavedRound(w.settings, heading, headTurn);
    w.load();
    w.frames(1);
    Wykopywanie& r = w.round();
    EXPECT_NEAR(r.LicznikCzasu, 125.5f - 0.1f, 1e-3);
    EXPECT_EQ(r.Punkty, 160);
    EXPECT_EQ(r.Ekwipunek, (std::vector<std::string>{"Przedmiot4", "Przedmiot60"}));
    EXPECT_EQ(r.IlosciPrzedmiotowWEkwipunku, (std::vector<int>{2, 1}));
    engine::Transform& detector = w.object("Zorvik STEROWANIE").transform();
    EXPECT_EQ(detector.position(), (engine::Vector3{40, 60, 0}));
    EXPECT_NEAR(detector.rotation().z, heading.z, 1e-5);
    EXPECT_NEAR(w.object("Zorvik").transform().rotation().z, headTurn.z, 1e-5);
    EXPECT_EQ(w.text("Punkty"), "Punkty: 160");

    std::vector<engine::GameObject*> h = holes(w);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0]->name(), "0");
    EXPECT_EQ(h[0]->transform().position(), (engine::Vector3{10, -5, 7}));
    EXPECT_EQ(h[1]->name(), "2");
    EXPECT_EQ(h[1]->transform().position(), (engine::Vector3{30, -7, 7}));
    // Filled holes keep their marks.
    EXPECT_EQ(w.object("ZnaczkiWykopanychPrzedmiotow").transform().children().size(), 3u);
}

// Given a saved round whose count of the second find and x of the second hole do not parse,
// when it is restored and saved again, then every other pair stays in step: the find without a
// count is left out, the hole keeps its index (at x 0), and the filled one stays filled.
TEST(RoundSave, PairedRecordsWithOneBadPieceStayInStepThroughARoundTrip) {
    RoundWorld w;
    engine::StoredSettings& s = w.settings;
    s.setString(kWczytaj, "T");
    s.setString(kZapisano, "T");
    s.setString(recordKey(kEkwipunek), "Przedmiot4*Przedmiot60*Przedmiot9*");
    s.setString(recordKey(kIlosciPrzedmiotowWEkwipunku), "2*x*1*");
    s.setString(recordKey(kWykopaneZiemieX), "10*abc*30*40*");
    s.setString(recordKey(kWykopaneZiemieY), "-5*-6*-7*-8*");
    s.setString(recordKey(kPozycjeWykopaneX), "10*abc*111111*40*");
    s.setString(recordKey(kPozycjeWykopaneY), "-5*-6*111111*-8*");
    s.setString(recordKey(kDaneFloat), "100*inf*40*60*0*1*");
    w.load();
    w.frames(1);
    Wykopywanie& r = w.round();
    EXPECT_EQ(r.Ekwipunek, (std::vector<std::string>{"Przedmiot4", "Przedmiot9"}));
    EXPECT_EQ(r.IlosciPrzedmiotowWEkwipunku, (std::vector<int>{2, 1}));
    EXPECT_EQ(r.holes, (std::vector<Hole>{{10, -5, false}, {0, -6, false}, {30, -7, true}, {40, -8, false}}));
    EXPECT_EQ(r.Punkty, 0);
    EXPECT_EQ(w.object("3").transform().position(), (engine::Vector3{40, -8, 7}));
    EXPECT_EQ(w.scene().find("2"), nullptr);

    r.ZapiszStanGry();
    EXPECT_EQ(s.getString(recordKey(kEkwipunek)), "Przedmiot4*Przedmiot9*");
    EXPECT_EQ(s.getString(recordKey(kIlosciPrzedmiotowWEkwipunku)), "2*1*");
    EXPECT_EQ(s.getString(recordKey(kWykopaneZiemieX)), "10*0*30*40*");
    EXPECT_EQ(s.getString(recordKey(kWykopaneZiemieY)), "-5*-6*-7*-8*");
    EXPECT_EQ(s.getString(recordKey(kPozycjeWykopaneX)), "10*0*111111*40*");
    EXPECT_EQ(s.getString(recordKey(kPozycjeWykopaneY)), "-5*-6*111111*-8*");
}

// Given a menu inventory with a count that is not a whole count above 0, when the round ends,
// then that entry is left out and the round's finds are merged into the others.
TEST(RoundEndMerge, MenuCountsBelowOneAreLeftOut) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 1);
    w.settings.setString(recordKey(kEkwipunekWMenu), "P*Q*R*S*");
    w.settings.setString(recordKey(kIlosciPrzedmiotowWEkwipunkuWMenu), "2*-4*0*1e30*");
    w.load();
    w.frames(1);
    w.round().Ekwipunek = {"Q", "S"};
    w.round().IlosciPrzedmiotowWEkwipunku = {3, 1};
    w.round().LicznikCzasu = 0.05f;
    ASSERT_TRUE(w.framesUntil([&] { return w.round().liczenieWykonane; }, 5));
    EXPECT_EQ(w.settings.getString(recordKey(kEkwipunekWMenu)), "P*S*Q*");
    EXPECT_EQ(w.settings.getString(recordKey(kIlosciPrzedmiotowWEkwipunkuWMenu)), "2*2147483647*3*");
}

TEST(RoundSave, HoleNumbersGoOnFromTheRestoredList) {
    RoundWorld w;
    engine::Quaternion none;
    storeSavedRound(w.settings, none, none);
    w.load();
    w.frames(1);
    w.digFind(33);
    w.finishDig();
    EXPECT_NE(w.scene().find("3"), nullptr);
    EXPECT_EQ(w.round().holes.size(), 4u);
    EXPECT_EQ(w.round().Ekwipunek, (std::vector<std::string>{"Przedmiot4", "Przedmiot60", "Przedmiot33"}));
    EXPECT_EQ(w.object("ZnaczkiWykopanychPrzedmiotow").transform().children().size(), 4u);
}

TEST(RoundSave, SavingWhileTheExitQuestionIsUpKeepsTheFieldPose) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 2);
    w.load();
    w.frames(1);
    engine::Transform& detector = w.object("Zorvik STEROWANIE").transform();
    detector.setPosition({150, 80, 0});
    detector.setEulerAngles({0, 0, 45});
    engine::Transform& head = w.object("Zorvik").transform();
    head.setLocalEulerAngles({0, 0, 15});
    const engine::Quaternion headOnField = head.rotation();
    w.round().WyjdzDoMenuZapytanie();
    ASSERT_EQ(w.mode(), mode::kExitQuestion);
    w.round().ZapiszStanGry();
    EXPECT_EQ(w.mode(), mode::kExitQuestion);
    EXPECT_EQ(detector.position(), (engine::Vector3{0, 500, 0}));
    std::vector<float> n;
    WczytajTabliceFloat(w.settings, kDaneFloat, n, EmptyRecordWarning::Silent);
    ASSERT_EQ(n.size(), 12u);
    EXPECT_EQ(n[2], 150);
    EXPECT_EQ(n[3], 80);
    EXPECT_NEAR(n[4], engine::Quaternion::euler(0, 0, 45).z, 1e-5);
    // The head turns with the detector: its field rotation, not the parked one.
    EXPECT_NEAR(n[6], headOnField.z, 1e-5);
    EXPECT_NEAR(n[7], headOnField.w, 1e-5);
    EXPECT_EQ(w.settings.getString(kZapisano), "T");
}

TEST(RoundSave, SavingWithTheInventoryScreenUpStoresAnUprightDetector) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 2);
    w.load();
    w.frames(1);
    w.object("Zorvik STEROWANIE").transform().setEulerAngles({0, 0, 45});
    w.round().WYSWIETL();
    w.frames(3);
    ASSERT_EQ(w.mode(), mode::kInventory);
    w.round().ZapiszStanGry();
    std::vector<float> n;
    WczytajTabliceFloat(w.settings, kDaneFloat, n, EmptyRecordWarning::Silent);
    EXPECT_EQ(n[4], 0);
    EXPECT_EQ(n[5], 1);
}

// Given the pause screen with a find's picture enlarged (the view moved to its description),
// when the round is saved with the screen up or while it is being cleared, then the detector is
// stored where it stands on the field.
TEST(RoundSave, SavingWithAPictureEnlargedStoresTheDetectorWhereItStands) {
    for (bool clearing : {false, true}) {
        RoundWorld w;
        w.settings.setInt(kCzasTrwania, 2);
        w.load();
        w.frames(1);
        w.object("Zorvik STEROWANIE").transform().setPosition({120, 40, 0});
        w.round().Ekwipunek = {"Przedmiot9", "Przedmiot10"};
        w.round().IlosciPrzedmiotowWEkwipunku = {1, 1};
        w.round().WYSWIETL();
        ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kInventory; }, 10));
        w.tap(w.screenPoint(w.object("Przedmiot9(Clone)").transform().position()));
        ASSERT_NEAR(w.object("Zorvik STEROWANIE").transform().position().x, 170, 1e-3);
        if (clearing) {
            w.round().WYSWIETL();
            ASSERT_EQ(w.mode(), mode::kPassing);
        }
        w.round().ZapiszStanGry();
        std::vector<float> n;
        WczytajTabliceFloat(w.settings, kDaneFloat, n, EmptyRecordWarning::Silent);
        ASSERT_EQ(n.size(), 12u);
        EXPECT_EQ(n[2], 120) << clearing;
        EXPECT_EQ(n[3], 40) << clearing;
    }
}

// Presses a hole through a touch at its place on the screen: down, then up in the next frame.
void pressHole(RoundWorld& w, engine::GameObject& hole) {
    w.tap(w.screenPoint(hole.transform().position()));
}

TEST(RoundHoles, NinePressesFillAHoleForTwentyPoints) {
    RoundWorld w;
    engine::Quaternion none;
    storeSavedRound(w.settings, none, none);
    w.load();
    w.frames(1);
    engine::GameObject& hole = w.object("2");
    w.object("Zorvik STEROWANIE").transform().setPosition({30, -7, 0});
    w.frames(1);
    auto* sprite = hole.getComponent<engine::SpriteRenderer>();
    for (int i = 0; i < 8; ++i) pressHole(w, hole);
    EXPECT_NEAR(sprite->color.a, 1 - 8 * 11.0f / 255, 1e-5);
    EXPECT_NEAR(hole.transform().localScale().x, 1 - 8 * 0.031f, 1e-5);
    EXPECT_EQ(w.round().Punkty, 160);
    pressHole(w, hole);
    EXPECT_EQ(w.scene().find("2"), nullptr);
    EXPECT_EQ(w.round().Punkty, 180);
    EXPECT_EQ(w.text("Punkty"), "Punkty: 180");
    EXPECT_EQ(w.round().holes[2], (Hole{30, -7, true}));
    EXPECT_EQ(w.mode(), mode::kSearching);
    // The digging sound, quieter, for 0.4 s.
    auto* sound = w.shovel().getComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(sound->volume(), 0.4f);
    w.frames(4);
    EXPECT_FLOAT_EQ(sound->volume(), 1.0f);
}

TEST(RoundHoles, FillingHoleOneAmongThreeThenRestoring) {
    RoundWorld first;
    first.settings.setInt(kCzasTrwania, 3);
    first.settings.setString(kMinimapka, "ON");
    first.load();
    first.frames(1);
    // Three holes, dug in order at different places.
    for (float x : {100.0f, 104.0f, 108.0f}) {
        first.object("Zorvik STEROWANIE").transform().setPosition({x, 50, 0});
        first.frames(1);
        first.digFind(int(x) - 90);
        first.finishDig();
    }
    engine::GameObject& hole = first.object("1");
    first.object("Zorvik STEROWANIE").transform().setPosition(hole.transform().position());
    first.frames(1);
    for (int i = 0; i < 9; ++i) pressHole(first, hole);
    ASSERT_EQ(first.scene().find("1"), nullptr);
    first.round().AkcjaDlaHomeButtonPauza();

    RoundWorld second;
    second.useStoreOf(first);
    second.settings.setString(kWczytaj, "T");
    second.load();
    second.frames(1);
    std::vector<engine::GameObject*> h = holes(second);
    ASSERT_EQ(h.size(), 2u);
    // Places come back as their stored text gives them, to a thousandth here.
    auto expectSamePlace = [](engine::GameObject& a, engine::GameObject& b) {
        EXPECT_NEAR(a.transform().position().x, b.transform().position().x, 1e-3);
        EXPECT_NEAR(a.transform().position().y, b.transform().position().y, 1e-3);
        EXPECT_EQ(a.transform().position().z, 7);
    };
    EXPECT_EQ(h[0]->name(), "0");
    expectSamePlace(*h[0], first.object("0"));
    EXPECT_EQ(h[1]->name(), "2");
    expectSamePlace(*h[1], first.object("2"));
    ASSERT_EQ(second.round().holes.size(), 3u);
    EXPECT_TRUE(second.round().holes[1].filled);
    EXPECT_NEAR(second.round().holes[1].x, first.round().holes[1].x, 1e-3);
    // Every hole keeps its minimap mark, the filled one too.
    EXPECT_EQ(second.object("ZnaczkiWykopanychPrzedmiotow").transform().children().size(), 3u);
    EXPECT_EQ(second.round().Ekwipunek.size(), 3u);
    EXPECT_EQ(second.round().Punkty, first.round().Punkty);

    // Filling hole "2" of the restored round marks index 2.
    engine::GameObject& last = second.object("2");
    second.object("Zorvik STEROWANIE").transform().setPosition(last.transform().position());
    second.frames(1);
    for (int i = 0; i < 9; ++i) pressHole(second, last);
    EXPECT_EQ(second.scene().find("2"), nullptr);
    EXPECT_FALSE(second.round().holes[0].filled);
    EXPECT_TRUE(second.round().holes[2].filled);
}

// Given a restored round in which a hole was filled and time has passed since, when the player
// leaves through the exit question's "save and return" control, then the store on disk holds
// the round as it was left: the hole filled, its points, the time.
TEST(RoundHoles, LeavingToTheMenuSavesTheFilledHoleAndTheTime) {
    RoundWorld w;
    engine::Quaternion none;
    storeSavedRound(w.settings, none, none);
    w.load();
    w.frames(1);
    engine::GameObject& hole = w.object("2");
    w.object("Zorvik STEROWANIE").transform().setPosition({30, -7, 0});
    w.frames(1);
    for (int i = 0; i < 9; ++i) pressHole(w, hole);
    ASSERT_EQ(w.round().Punkty, 180);
    w.frames(20);
    w.platform.next.backKey = true;
    w.frames(1);
    ASSERT_EQ(w.mode(), mode::kExitQuestion);
    float timeLeft = w.round().LicznikCzasu;
    w.tap(w.screenPoint(w.object("Wyjdz").transform().position()));

    engine::StoredSettings next(w.platform.fileSystem, "settings.json");
    EXPECT_EQ(next.getString(kZapisano), "T");
    std::vector<float> openX, numbers;
    WczytajTabliceFloat(next, kPozycjeWykopaneX, openX, EmptyRecordWarning::Silent);
    WczytajTabliceFloat(next, kDaneFloat, numbers, EmptyRecordWarning::Silent);
    EXPECT_EQ(openX, (std::vector<float>{10, 111111, 111111}));
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_NEAR(numbers[0], timeLeft, 1e-3);  // seven digits kept
    EXPECT_LT(numbers[0], 125.5f - 2);
    EXPECT_EQ(numbers[1], 180);
    EXPECT_EQ(numbers[2], 30);
    EXPECT_EQ(numbers[3], -7);
}

TEST(RoundHoles, PressesWithAScreenUpAreNotCounted) {
    RoundWorld w;
    engine::Quaternion none;
    storeSavedRound(w.settings, none, none);
    w.load();
    w.frames(1);
    auto* hole = w.object("0").getComponent<ZakopywanieDolka>();
    for (float m : {mode::kInventory, mode::kPassing, mode::kExitQuestion, mode::kRoundOver, mode::kDigging}) {
        w.setMode(m);
        hole->onPressDown();
        EXPECT_EQ(hole->postep, 0) << m;
    }
}

TEST(RoundHoles, AHeldPressKeepsTheHoleModeAQuarterOfASecond) {
    RoundWorld w;
    engine::Quaternion none;
    storeSavedRound(w.settings, none, none);
    w.load();
    w.frames(1);
    engine::GameObject& hole = w.object("0");
    w.object("Zorvik STEROWANIE").transform().setPosition({10, -5, 0});
    w.frames(1);
    engine::Vector2 at = w.screenPoint(hole.transform().position());
    w.platform.down(0, at.x, at.y);
    w.frames(2);
    EXPECT_EQ(w.mode(), mode::kHolePressed);
    EXPECT_TRUE(w.object("Minimapka").activeSelf());
    float time = w.round().LicznikCzasu;
    w.frames(5);
    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_LT(w.round().LicznikCzasu, time);
    w.platform.up(0, at.x, at.y);
    w.frames(1);
    EXPECT_EQ(w.mode(), mode::kSearching);
}

}  // namespace
}  // namespace roundtest
