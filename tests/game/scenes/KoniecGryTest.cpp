/*
 * Plays the game-over scene in a test world and checks what it stores, shows and triggers: the
 * best score, the vibration, the rating offer and the way back to the menu. Stored values a test
 * depends on are set before the scene loads, and a frame is played before the outcome is read. The
 * GameOver fixture loads a variant of the scene whose two score labels also record the texts sent
 * to them; the mark test and the second world of the rating test load the plain scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/menu/Przycisk1.hpp"
#include "game/scenes/KoniecGryScene.hpp"
#include "game/storage/BestScoreCheck.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

// Stands in for the language element on a label: records what it was asked to show.
class RecordedText : public engine::BehaviourOf<RecordedText> {
public:
    // The table is built on the first call and shared by every instance. It routes the message to
    // show by name, so a renamed message would leave shown empty.
    const engine::MessageTable& messages() const override {
        static const engine::MessageTable table = engine::MessageTable{}.on("ZmienJezykMessage", &RecordedText::show);
        return table;
    }
    void show(std::string text) { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The game-over scene with its two score labels recording their texts.
void buildRecordedGameOverScene(engine::Scene& s) {
    // The labels must exist before a recorder can be added to them, so the scene is built first.
    buildGameOverScene(s);
    s.find("TwojWynik")->addComponent<RecordedText>();
    s.find("NajlepszyWynik")->addComponent<RecordedText>();
}

struct GameOver : ::testing::Test {
    // Loading is a separate step, not part of the fixture's setup, so that a test can fill
    // w.settings first.
    void load() {
        w.engine.registerScene("Koniec gry (with captions)", buildRecordedGameOverScene);
        w.load("Koniec gry (with captions)");
    }
    RecordedText& recorded(const std::string& name) { return *w.object(name).getComponent<RecordedText>(); }
    RoundWorld w;
};

TEST_F(GameOver, ABeatenBestScoreIsRaisedWithItsCheckValue) {
    w.settings.setInt(kPunkty, 120);
    w.settings.setInt(kNajlepszyWynik, 100);
    load();
    w.frames(1);
    EXPECT_EQ(w.settings.getInt(kNajlepszyWynik), 120);
    // The check value must belong to the new best, 120, not to the old 100, so both keys have to
    // change together.
    EXPECT_EQ(w.settings.getInt(kTest), checkValue(120, buildSettings().checkDivisor));
    EXPECT_EQ(recorded("TwojWynik").shown, (std::vector<std::string>{" 120"}));
    EXPECT_EQ(recorded("NajlepszyWynik").shown, (std::vector<std::string>{" 120"}));
    // Comparing the whole list also proves that there was exactly one vibration.
    EXPECT_EQ(w.platform.recorded.vibrations, (std::vector<int>{700}));
    // The new best must reach the settings file, not just the values in memory.
    EXPECT_TRUE(w.platform.fileSystem.files.count("settings.json"));
}

TEST(GameOverMark, OnlyABeatenBestScoreIsMarkedWithGoldStars) {
    struct Case {
        int points, best;
        bool marked;
    };
    // Only a strictly higher score counts: 1 beats 0, while 100 against 100 and 0 against 0 leave
    // the mark off.
    for (const Case c : {Case{120, 100, true}, Case{1, 0, true}, Case{100, 100, false}, Case{0, 0, false},
                         Case{40, 100, false}}) {
        SCOPED_TRACE(testing::Message() << c.points << " points, best " << c.best);
        // A fresh world for each case keeps one case's stored best out of the next.
        RoundWorld w;
        w.settings.setInt(kPunkty, c.points);
        w.settings.setInt(kNajlepszyWynik, c.best);
        w.load("Koniec gry");
        w.frames(1);
        const engine::GameObject* mark = nullptr;
        // Walks the object list so that a mark which is present but inactive is found too;
        // activeSelf then tells the two outcomes apart.
        for (const auto& o : w.scene().objects())
            if (o->name() == "NewBestMark") mark = o.get();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->activeSelf(), c.marked);
        const engine::Color best = w.object("NajlepszyWynik").getComponent<engine::UiText>()->color;
        // Low blue stands for gold here: below 0.5 when marked, 0.5 or more when not.
        EXPECT_EQ(best.b < 0.5f, c.marked) << "the best score in gold";
    }
}

TEST_F(GameOver, EqualPointsChangeNothing) {
    w.settings.setInt(kPunkty, 100);
    w.settings.setInt(kNajlepszyWynik, 100);
    load();
    w.frames(1);
    // The key was not set beforehand, so its absence shows that a tie writes no check value.
    EXPECT_FALSE(w.settings.hasKey(kTest));
    EXPECT_EQ(recorded("NajlepszyWynik").shown, (std::vector<std::string>{" 100"}));
}

TEST_F(GameOver, ItVibratesEvenWithTheDetectorVibrationOff) {
    w.settings.setString(kWibracjeWykrywacza, "OFF");
    load();
    w.frames(1);
    EXPECT_EQ(w.platform.recorded.vibrations, (std::vector<int>{700}));
}

TEST_F(GameOver, RatingOpensTheStorePageAndTheOfferGoesForGood) {
    load();
    w.frames(1);
    ASSERT_NE(w.scene().find("RateGame"), nullptr);
    // The position is taken before the tap, while the button is sure to be there.
    engine::Vector3 at = w.object("RateGame").transform().position();
    w.tap({at.x, at.y});
    EXPECT_EQ(w.settings.getString(kOcenione), "TAK");
    EXPECT_EQ(w.platform.recorded.links, (std::vector<std::string>{buildSettings().gameStorePage}));
    // The button outlasts the tap itself; 11 frames later both it and its prompt must be gone.
    EXPECT_NE(w.scene().find("RateGame"), nullptr);
    w.frames(11);
    EXPECT_EQ(w.scene().find("RateGame"), nullptr);
    EXPECT_EQ(w.scene().find("RateGame Prompt"), nullptr);

    // A second world with the answer already stored plays the part of a later visit: the offer is
    // gone by the first frame.
    RoundWorld later;
    later.settings.setString(kOcenione, "TAK");
    later.load(std::string(kGameOverScene));
    later.frames(1);
    EXPECT_EQ(later.scene().find("RateGame"), nullptr);
    EXPECT_EQ(later.scene().find("RateGame Prompt"), nullptr);
}

TEST_F(GameOver, BackToTheMenuLoadsTheMenu) {
    load();
    w.frames(1);
    engine::Vector3 at = w.object("WrocDoMenu").transform().position();
    w.tap({at.x, at.y});
    w.frames(1);
    EXPECT_EQ(w.scene().name(), "Menu Startowe");
    // Finding an object of the menu shows that the scene was built, not just that its name
    // changed.
    EXPECT_NE(w.scene().find("Funkcje+AktualnaWersja"), nullptr);
}

// Without a mouse: the first key frames the top control (sharing the score), the next one the way
// back to the menu, and Enter presses it.
TEST_F(GameOver, TheKeysReachBackToTheMenu) {
    load();
    w.frames(1);
    // One key per frame, so that each press moves the focus a single step.
    w.platform.next.navigation.push_back(engine::NavigationKey::Next);
    w.frames(1);
    w.platform.next.navigation.push_back(engine::NavigationKey::Next);
    w.frames(1);
    // Enter arrives as a text event, not as a navigation key, and acts on the control framed by
    // the second press.
    w.platform.next.text.push_back({engine::TextEvent::Kind::Enter, {}});
    w.frames(2);
    EXPECT_EQ(w.scene().name(), "Menu Startowe");
}

}  // namespace
}  // namespace roundtest
