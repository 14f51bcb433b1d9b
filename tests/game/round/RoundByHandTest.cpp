// A dig as the player makes it: the detector walked over a find, the shovel button, a finger held
// where the shovel meets the find, a tap to put the find away.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

constexpr int kFind = 7;

// Walks over find `kFind`, takes the shovel and holds a finger where the shovel meets it, until the
// dig has begun; returns the find's place.
engine::Vector3 digByHand(RoundWorld& w) {
    engine::Vector3 at = w.object("Przedmiot7 (1)").transform().position();
    w.walkHeadOver(at);
    w.frames(1);
    EXPECT_TRUE(w.object("Przedmiot7 (1)").getComponent<ObslugaPrzedmiotow>()->Wykryte);
    w.tapControl("LopataP");
    EXPECT_EQ(w.mode(), mode::kShovel);
    engine::Vector2 finger = w.fingerForShovelOver(at);
    w.platform.down(0, finger.x, finger.y);
    EXPECT_TRUE(w.framesUntil([&] { return w.mode() == mode::kDigging; }, 3));
    w.platform.up(0, finger.x, finger.y);
    w.frames(1);
    return at;
}

TEST(RoundByHand, ADigFromDetectionToTheSavedStore) {
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 5);
    w.settings.setString(kMinimapka, "ON");
    w.load();
    w.frames(1);
    engine::Vector3 at = digByHand(w);
    w.finishDig();

    EXPECT_EQ(w.mode(), mode::kSearching);
    EXPECT_EQ(w.scene().find("Przedmiot7 (1)"), nullptr);
    engine::Vector3 hole = w.object("0").transform().position();
    EXPECT_LE(std::abs(hole.x - at.x), 1.5f);
    EXPECT_LE(std::abs(hole.y - at.y), 1.5f);
    EXPECT_EQ(w.settings.getString(kZapisano), "T");
    EXPECT_EQ(w.settings.getString("EkwipunekT"), "Przedmiot7*");
    EXPECT_EQ(w.settings.getString("IlosciPrzedmiotowWEkwipunkuT"), "1*");
    std::vector<float> x, numbers;
    WczytajTabliceFloat(w.settings, kWykopaneZiemieX, x, EmptyRecordWarning::Silent);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_NEAR(x[0], hole.x, 1e-3);
    WczytajTabliceFloat(w.settings, kDaneFloat, numbers, EmptyRecordWarning::Silent);
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_EQ(numbers[1], float(findKind(kFind).value));
    EXPECT_EQ(w.object("ZnaczkiWykopanychPrzedmiotow").transform().children().size(), 1u);
    // The store reached the disk.
    engine::StoredSettings onDisk(w.platform.fileSystem, "settings.json");
    EXPECT_EQ(onDisk.getString("EkwipunekT"), "Przedmiot7*");
}

TEST(RoundByHand, TheSoundRecordOfADetectionAndADig) {
    if (!std::filesystem::exists(std::string(ZORVIK_ASSET_DIR) + "/sounds/Digging.ogg"))
        GTEST_SKIP() << "the sounds have not been generated";
    RoundWorld w(Sounds::Generated);
    w.settings.setInt(kCzasTrwania, 5);
    w.settings.setInt(kWybranyWykrywacz, 2);
    w.settings.setString(kDzwiekWykrywacza, "ON");
    w.load();
    w.frames(1);
    double begun = engine::Time::time();
    digByHand(w);
    // The round's music loops from its start; the others are the sounds of the dig.
    auto digSounds = [&] {
        std::vector<engine::PlayedSound> sounds;
        for (const engine::PlayedSound& s : w.platform.headlessAudio.played())
            if (s.clip != "Muzyka") sounds.push_back(s);
        return sounds;
    };
    std::vector<engine::PlayedSound> played = digSounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, beepClip(2, findKind(kFind).metal));
    EXPECT_EQ(played[1].clip, "Digging");
    // The beep as the head meets the find; the dig once the shovel meets it, after the switch.
    EXPECT_GT(played[0].time, begun);
    EXPECT_GT(played[1].time, played[0].time);
    w.finishDig();
    EXPECT_EQ(digSounds().size(), 2u);
}

// The shovel keeps its place beside the finger after the window is resized or the phone turned:
// the offset is a share of the screen as it is now, not as it was when the round began.
TEST(RoundByHand, TheShovelStandsBesideTheFingerOnTheResizedScreen) {
    for (engine::ScreenSize turned : {engine::ScreenSize{720, 1280}, {400, 300}}) {
        RoundWorld w;
        w.settings.setInt(kCzasTrwania, 5);
        w.load();
        w.frames(1);
        w.platform.screen = turned;
        w.frames(2);
        w.tapControl("LopataP");
        ASSERT_EQ(w.mode(), mode::kShovel);
        const engine::Vector2 finger{float(turned.width) * 0.4f, float(turned.height) * 0.3f};
        // The shovel follows through the view as the last frame left it.
        const engine::Vector2 beside{finger.x + float(turned.width / 30), finger.y + float(turned.height / 8)};
        const engine::Camera& camera = *engine::Camera::main(w.scene());
        const engine::Vector3 expected = camera.screenToWorld(beside, turned, mode::kShovel + 10.0f);
        w.platform.down(0, finger.x, finger.y);
        w.frames(1);
        const engine::Vector3 shovel = w.shovel().transform().position();
        EXPECT_NEAR(shovel.x, expected.x, 1e-3f) << turned.width << "x" << turned.height;
        EXPECT_NEAR(shovel.y, expected.y, 1e-3f) << turned.width << "x" << turned.height;
        w.platform.up(0, finger.x, finger.y);
        w.frames(1);
    }
}

}  // namespace
}  // namespace roundtest
