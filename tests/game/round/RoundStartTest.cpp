/*
 * Starts rounds from different stored settings and checks what the first frames make of them: the
 * clock, the detector's parts, the extra buried finds and the minimap mark. Settings are written
 * before load(), then a set number of frames is run, because extra finds arrive in batches, one
 * batch a frame. Stored values that cannot be used must lead to a playable round with a fallback,
 * and for the detector and the detection level also to a warning in the log. Each case gets its
 * own RoundWorld, so settings do not carry over.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/scenes/Poziom1Values.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

TEST(RoundStart, AFreshRoundShowsItsFullTimeInTheFirstFrame) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 5);
    w.load();
    w.frames(1);
    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_EQ(w.text("Czas"), "Czas: 5:00");
    EXPECT_EQ(w.settings.getInt(kOstatnioUstawionyCzasTrwaniaRundy), 5);
    // Five minutes are 300 seconds, and the counter starts 0.2 above that. The first frame takes
    // 0.1 off, which leaves 300.1, and the clock still shows the full 5:00.
    EXPECT_NEAR(w.round().LicznikCzasu, 300.2f - 0.1f, 1e-3);
}

// The round reads its length by the menu's rule: what the menu shows is what the round plays.
TEST(RoundStart, AStoredLengthTheMenuDoesNotOfferPlaysAsTenMinutes) {
    const struct {
        // An empty value means the key is never written, which is a different case from a stored
        // 0.
        std::optional<int> stored;
        int minutes;
        const char* clock;
    } cases[] = {{1, 1, "Czas: 1:00"},     {5, 5, "Czas: 5:00"},         {10, 10, "Czas: 10:00"},
                 {20, 20, "Czas: 20:00"},  {7, 10, "Czas: 10:00"},       {100000, 10, "Czas: 10:00"},
                 {-5, 10, "Czas: 10:00"},  {0, 10, "Czas: 10:00"},       {std::nullopt, 10, "Czas: 10:00"}};
    for (const auto& c : cases) {
        RoundWorld w;
        if (c.stored) w.settings.setInt(kCzasTrwania, *c.stored);
        w.load();
        w.frames(1);
        const std::string what = c.stored ? std::to_string(*c.stored) : "missing";
        EXPECT_EQ(w.mode(), mode::kSearching) << what;
        EXPECT_EQ(w.text("Czas"), c.clock) << what;
        // The length actually played is written back: a stored 7 is recorded here as 10.
        EXPECT_EQ(w.settings.getInt(kOstatnioUstawionyCzasTrwaniaRundy), c.minutes) << what;
        EXPECT_NEAR(w.round().LicznikCzasu, float(c.minutes) * 60 + 0.2f - 0.1f, 1e-2) << what;
    }
}

// A saved round restores its full time by the same rule.
TEST(RoundStart, ARestoredRoundsFullTimeFollowsTheSameRule) {
    for (int stored : {7, -5, 100000}) {
        RoundWorld w;
        w.settings.setString(kWczytaj, "T");
        w.settings.setString(kZapisano, "T");
        w.settings.setInt(kOstatnioUstawionyCzasTrwaniaRundy, stored);
        // The 1e30 in the record must not reach the counter, which comes out as 600 + 0.2 - 0.1 =
        // 600.1 whatever length was stored.
        ZapiszTablice(w.settings, kDaneFloat, std::vector<float>{1e30f, 0, 40, 60, 0, 1});
        w.load();
        w.frames(1);
        EXPECT_NEAR(w.round().LicznikCzasu, 10 * 60 + 0.2f - 0.1f, 1e-2) << stored;
    }
}

TEST(RoundStart, CaptionsComeFromTheLanguageMessages) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 1);
    w.load();
    // Sent between load() and the first frame, so the captions are in place when the texts are
    // read. The colon belongs to the caption; the round adds the space and the value.
    w.scene().sendMessage(w.shovel(), "UstawJezykMessage1", std::string("Punkty:"));
    w.scene().sendMessage(w.shovel(), "UstawJezykMessage2", std::string("Czas:"));
    w.frames(1);
    EXPECT_EQ(w.text("Punkty"), "Punkty: 0");
    EXPECT_EQ(w.text("Czas"), "Czas: 1:00");
}

TEST(RoundStart, TheChosenDetectorGivesItsHeadShapeAndReading) {
    RoundWorld w;
    // The stored number counts from zero: 2 picks entry 2 of the offset and position tables, and
    // the sprite whose name ends in 3.
    w.settings.setInt(kWybranyWykrywacz, 2);
    w.load();
    w.frames(1);
    engine::GameObject& head = w.object("Zorvik");
    EXPECT_EQ(head.getComponent<engine::Collider>()->offset.y, w.round().WykrywaczeColliderOffsets[2]);
    EXPECT_EQ(head.getComponent<engine::SpriteRenderer>()->sprite->name, "Zorvik3");
    EXPECT_EQ(w.object("VID").transform().localPosition().y, w.round().VIDTextPozycjeY[2]);
}

// Given a stored detector number that no detector has, when the round starts, then it is played
// with the first detector (its head, shape, reading place and beeps) and the log says so.
TEST(RoundStart, AnUnknownDetectorNumberFallsBackToTheFirstDetector) {
    // With five detectors the valid numbers are 0 to 4, so 5 is the first one past the end and -1
    // the first one below.
    for (int stored : {-1, 5, 1000}) {
        RoundWorld w;
        w.settings.setInt(kWybranyWykrywacz, stored);
        w.settings.setString(kDzwiekWykrywacza, "ON");
        // Opened before load() so that a warning given at any point of the start is captured.
        engine::Log::Capture log;
        w.load();
        w.frames(1);
        engine::GameObject& head = w.object("Zorvik");
        EXPECT_EQ(head.getComponent<engine::Collider>()->offset.y, w.round().WykrywaczeColliderOffsets[0]) << stored;
        // Asserted, not just expected, because the next line reads through the pointer.
        ASSERT_NE(head.getComponent<engine::SpriteRenderer>()->sprite, nullptr) << stored;
        EXPECT_EQ(head.getComponent<engine::SpriteRenderer>()->sprite->name, "Zorvik1") << stored;
        EXPECT_EQ(w.object("VID").transform().localPosition().y, w.round().VIDTextPozycjeY[0]) << stored;
        auto* buried = w.object("Przedmiot7 (1)").getComponent<ObslugaPrzedmiotow>();
        ASSERT_NE(buried->A, nullptr);
        // The clip depends on both the detector and the metal of the buried kind, so this shows
        // that the fallback reaches the finds as well as the head.
        EXPECT_EQ(buried->A->clipName, beepClip(0, findKind(7).metal)) << stored;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Stored detector " + std::to_string(stored) +
                                                                " is not one of the 5 detectors; the first detector is used"))
            << stored;
    }
}

TEST(RoundStart, DetectionLevelAddsTenClonesAFrame) {
    RoundWorld w;
    w.settings.setInt(kWykrywanie, 3);
    w.load();
    w.frames(1);
    // The names fit a batch number followed by a digit from 0 to 9: 09 closes batch 0, 10 would
    // open batch 1, and 299 closes batch 29.
    EXPECT_NE(w.scene().find("Dodatkowy09"), nullptr);
    EXPECT_EQ(w.scene().find("Dodatkowy10"), nullptr);
    w.frames(1);
    EXPECT_NE(w.scene().find("Dodatkowy19"), nullptr);
    EXPECT_EQ(w.scene().find("Dodatkowy20"), nullptr);
    // Level 3 means 30 batches of ten. Two are done and 28 remain, so 40 frames leave room for a
    // surplus batch to show up in the count.
    w.frames(40);
    EXPECT_NE(w.scene().find("Dodatkowy299"), nullptr);
    int extra = 0;
    for (const auto& o : w.scene().objects())
        if (o->name().rfind("Dodatkowy", 0) == 0 && !o->destroyed()) ++extra;
    EXPECT_EQ(extra, 300);
}

// A level whose ten batches each would overflow an int (an edited store) adds no finds.
TEST(RoundStart, AStoredDetectionLevelThatWouldOverflowAddsNoFinds) {
    // 214748365 is the smallest level that overflows: times ten it is 2147483650, three above the
    // largest 32-bit int.
    for (int stored : {214748365, std::numeric_limits<int>::max()}) {
        RoundWorld w;
        w.settings.setInt(kWykrywanie, stored);
        engine::Log::Capture log;
        w.load();
        // At ten finds a frame, 100 frames would be enough for a thousand, so a count of zero
        // means that no batch ran.
        w.frames(100);
        int extra = 0;
        for (const auto& o : w.scene().objects())
            if (o->name().rfind("Dodatkowy", 0) == 0 && !o->destroyed()) ++extra;
        EXPECT_EQ(extra, 0) << stored;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Stored detection level " + std::to_string(stored) +
                                                                " is out of range; no extra finds"));
    }
}

TEST(RoundStart, AKindAlreadyGoneIsReplacedSoEveryBatchAddsTen) {
    RoundWorld w;
    w.settings.setInt(kWykrywanie, 1);
    w.load();
    // Done after load() but before the first frame, so the objects are gone before the first batch
    // picks what to clone. Every clone must then carry the tag of kind 1, and a pick that hits a
    // missing kind must not shrink its batch.
    for (int n = 2; n <= 80; ++n) w.scene().destroy(w.object("Przedmiot" + std::to_string(n) + " (1)"));
    w.frames(12);
    int extra = 0;
    for (const auto& o : w.scene().objects())
        if (o->name().rfind("Dodatkowy", 0) == 0 && !o->destroyed()) {
            ++extra;
            EXPECT_EQ(o->tag(), "Przedmiot1");
        }
    EXPECT_EQ(extra, 100);
}

// The same seed lays out the same field, so a scripted round repeats exactly.
TEST(RoundStart, OneSeedOneField) {
    auto field = [] {
        // The generator is shared and outlives the world, so it is seeded again on each run,
        // before the world is built and can draw from it.
        engine::Random::seed(1684);
        RoundWorld w;
        w.settings.setInt(kWykrywanie, 1);
        w.load();
        w.frames(12);
        std::vector<float> places;
        // Positions are gathered in the scene's list order, so the comparison also covers the
        // order in which finds were created.
        for (const auto& o : w.scene().objects())
            if (o->getComponent<ObslugaPrzedmiotow>()) {
                places.push_back(o->transform().position().x);
                places.push_back(o->transform().position().y);
            }
        return places;
    };
    std::vector<float> first = field();
    // Each find contributes two numbers, x and y, hence the factor 2. Level 1 adds ten batches of
    // ten, which is the 100.
    EXPECT_EQ(first.size(), 2u * (kFindKinds * poziom1::kSceneCopiesPerKind + 100)) << "the scene's own and 100 more";
    EXPECT_EQ(field(), first);
}

TEST(RoundStart, BuriedFindsLieSomewhereOnTheField) {
    RoundWorld w;
    w.settings.setInt(kWykrywanie, 1);
    w.load();
    // Ten frames bring in all the extra finds, so the bounds are checked for them as well as for
    // the scene's own.
    w.frames(12);
    for (const auto& o : w.scene().objects()) {
        if (!o->getComponent<ObslugaPrzedmiotow>()) continue;
        engine::Vector3 p = o->transform().position();
        EXPECT_GE(p.x, -255);
        EXPECT_LE(p.x, 455);
        EXPECT_GE(p.y, -325);
        EXPECT_LE(p.y, 425);
        EXPECT_EQ(p.z, 9);
    }
}

// The detector is moved in both cases. Switched off, the mark must stay at 0, 0 even so.
TEST(RoundStart, MinimapFollowsTheDetectorOnlyWhenSwitchedOn) {
    for (bool on : {false, true}) {
        RoundWorld w;
        if (on) w.settings.setString(kMinimapka, "ON");
        w.load();
        w.frames(1);
        engine::GameObject& detector = w.object("Zorvik STEROWANIE");
        detector.transform().setPosition({275, 235, 0});
        w.frames(1);
        engine::GameObject* mark = nullptr;
        for (const auto& o : w.scene().objects())
            if (o->name() == "JaNaMinimapce") mark = o.get();
        ASSERT_NE(mark, nullptr);
        engine::Vector3 at = mark->transform().localPosition();
        // The expected z is taken from the mark itself, so only x and y are really compared.
        engine::Vector3 expected = on ? engine::Vector3{100, 100, at.z} : engine::Vector3{0, 0, at.z};
        EXPECT_EQ(at, expected) << on;
    }
}

TEST(RoundStart, WithoutAMinimapTheVisibilityUpdateLogsItsError) {
    RoundWorld w;
    w.load();
    w.frames(1);
    // The minimap is removed only after a normal first frame, and the capture opens after that, so
    // the logged error comes from the direct call below.
    w.round().Minimapka = {};
    engine::Log::Capture log;
    w.round().AktualizujWidocznoscMinimapki();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Nie ustawiono Objektu Minimapka"));
}

}  // namespace
}  // namespace roundtest
