// The shop on the menu scene: upgrades to their highest level, detectors bought and chosen, the
// round length and the background; money, levels and the sounds the device records.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"

namespace menutest {
namespace {

using namespace zorvik;
using roundtest::Sounds;

// Drives the menu's shop by sending its messages by name, then checks what they leave in the
// settings, on disk, on the labels and in the audio device's list of played clips. Each test gets
// its own MenuWorld from the fixture, stores what the menu has to find and then loads the menu
// through start(). The list of clips grows with every sound, so the fixture remembers how much of
// it has been read. The tests are skipped unless MaxLVL.ogg is among the assets; that one clip
// stands for the whole generated set.
bool soundsGenerated() { return std::filesystem::exists(std::string(ZORVIK_ASSET_DIR) + "/sounds/MaxLVL.ogg"); }

struct Shop : ::testing::Test {
    void SetUp() override {
        if (!soundsGenerated()) GTEST_SKIP() << "the sounds have not been generated";
    }
    // Stores the money before the menu loads, so the menu opens with it. Other settings the menu
    // must find while loading have to be set before this call too.
    void start(const std::string& money) {
        w().settings.setString(kPieniadze, money);
        w().loadMenu();
        w().frames(1);
    }
    // A fresh world, as after a new install.
    void reinstall() {
        // The new world is built before the old one is destroyed. References taken from w()
        // earlier dangle afterwards, and heard_ goes back to 0 because the new device has its own
        // list of clips.
        world = std::make_unique<MenuWorld>(Sounds::Generated);
        heard_ = 0;
    }
    MenuWorld& w() { return *world; }
    // The sounds started since the last call.
    std::vector<std::string> sounds() {
        // heard_ marks where the unread part of the list begins. Each call uses up what it
        // returns, so sounds a test does not collect turn up in its next check.
        const auto& played = w().platform.headlessAudio.played();
        std::vector<std::string> out;
        for (std::size_t i = heard_; i < played.size(); ++i) out.push_back(played[i].clip);
        heard_ = played.size();
        return out;
    }
    std::string money() { return w().settings.getString(kPieniadze); }
    // What the last flush put on disk.
    engine::StoredSettings onDisk() { return engine::StoredSettings(w().platform.fileSystem, "settings.json"); }

    std::unique_ptr<MenuWorld> world = std::make_unique<MenuWorld>(Sounds::Generated);
    std::size_t heard_ = 0;
};

using Sounded = std::vector<std::string>;

TEST_F(Shop, EachUpgradeIsBoughtLevelByLevelUntilItsHighest) {
    struct Upgrade { const char* operation; std::string_view key; std::int64_t base; int highest; const char* labelObject;
                     const char* label; };
    for (const Upgrade& u : {Upgrade{"Kup1", kWykrywanie, 250, 5, "kup1", "Detection"},
                             Upgrade{"Kup2", kSuper, 400, 5, "kup2", "Faster looking for"},
                             Upgrade{"Kup3", kUlepszenieCzasuLadowania, 1000, 3, "kup3", "Shorter battery charging time"}}) {
        SCOPED_TRACE(u.operation);
        reinstall();
        start("100000");
        std::int64_t left = 100000;
        for (int level = 0; level < u.highest; ++level) {
            w().send(u.operation);
            // The price doubles with each level: Kup1 costs 250, 500, 1000, 2000 and 4000,
            // together 7750, which leaves 92250 of the 100000.
            left -= u.base << level;
            EXPECT_EQ(money(), std::to_string(left)) << "level " << level;
            EXPECT_EQ(w().settings.getInt(u.key), level + 1);
            EXPECT_EQ(sounds(), Sounded{}) << "a purchase plays nothing";
        }
        EXPECT_EQ(onDisk().getString(kPieniadze), std::to_string(left)) << "every purchase is flushed";
        // At the highest level the label still shows a next price: for Kup1 250 << 5 is 8000,
        // which gives "Detection (8000): 5/5".
        EXPECT_EQ(w().text(u.labelObject),
                  std::string(u.label) + " (" + std::to_string(u.base << u.highest) + "): " +
                      std::to_string(u.highest) + "/" + std::to_string(u.highest));
        EXPECT_EQ(w().text("Pieniadze2"), "Money: " + std::to_string(left));
        // The money left still covers the price on the label, so only the level can be the reason
        // for this refusal.
        w().send(u.operation);
        EXPECT_EQ(money(), std::to_string(left)) << "nothing above the highest level";
        EXPECT_EQ(w().settings.getInt(u.key), u.highest);
        EXPECT_EQ(sounds(), Sounded{"MaxLVL"});
    }
}

TEST_F(Shop, MoneyEqualToThePriceBuysAndOneLessSaysNoMoney) {
    start("249");
    w().send("Kup1");
    EXPECT_EQ(money(), "249");
    EXPECT_EQ(w().settings.getInt(kWykrywanie), 0);
    EXPECT_EQ(sounds(), Sounded{"BrakPieniedzy"});
    // The balance changes under the running menu, so the purchase has to read the stored money
    // when it is made, not a copy kept since loading.
    w().settings.setString(kPieniadze, "250");
    w().send("Kup1");
    EXPECT_EQ(money(), "0");
    EXPECT_EQ(w().settings.getInt(kWykrywanie), 1);
    EXPECT_EQ(sounds(), Sounded{});
}

TEST_F(Shop, ARefusalShakesTheMoneyRedAndAGainRisesOverItWithTheTill) {
    start("100");
    w().send("OtworzZamknijSklep");
    w().frames(1);
    engine::GameObject& label = w().object("Pieniadze2");
    // Position and colour are copied while the label is at rest, for the comparison after the
    // shake. Kup3 starts at 1000, so the 100 in hand is refused.
    const engine::Vector3 home = label.transform().localPosition();
    const engine::Color white = label.getComponent<engine::UiText>()->color;
    w().send("Kup3");
    w().frames(2);
    EXPECT_EQ(sounds(), Sounded{"BrakPieniedzy"});
    EXPECT_GT(label.getComponent<engine::UiText>()->color.r, label.getComponent<engine::UiText>()->color.g) << "red";
    EXPECT_NE(label.transform().localPosition().x, home.x) << "shaken";
    w().frames(10);
    EXPECT_EQ(label.transform().localPosition().x, home.x);
    EXPECT_EQ(label.getComponent<engine::UiText>()->color.g, white.g);
    EXPECT_EQ(w().scene().find("MoneyGain"), nullptr) << "a refusal gains nothing";

    // A gain (a reward, a sale) shows on the panel in view.
    w().scene().sendMessage(w().object("MoneyFeedback"), "MoneyGained", 4000LL);
    w().frames(1);
    EXPECT_EQ(sounds(), Sounded{"Sale"});
    engine::GameObject* gain = w().scene().find("MoneyGain");
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->getComponent<engine::UiText>()->text, "+4000");
    EXPECT_EQ(gain->transform().parent(), label.transform().parent());
    const float startY = gain->transform().position().y;
    w().frames(5);  // half a second
    // Looked up again before gain is used, because the pointer would dangle if the object had
    // already been removed.
    ASSERT_NE(w().scene().find("MoneyGain"), nullptr);
    EXPECT_GT(gain->transform().position().y, startY) << "it rises";
    w().frames(10);
    EXPECT_EQ(w().scene().find("MoneyGain"), nullptr) << "and goes";
    // Spending shows nothing.
    w().settings.setString(kPieniadze, "4100");
    w().send("Kup1");
    w().frames(2);
    EXPECT_EQ(w().scene().find("MoneyGain"), nullptr);
    EXPECT_EQ(sounds(), Sounded{});
}

TEST_F(Shop, MoneyThatDoesNotParseBuysNothingAndWritesNothing) {
    start("0");
    // Stored after loading, so it is the purchase that meets the bad text. Taking it for 0 or 12
    // and writing the result back would destroy the player's balance.
    w().settings.setString(kPieniadze, "12 000");
    engine::Log::Capture log;
    for (const char* operation : {"Kup1", "Kup2", "Kup3"}) w().send(operation);
    w().send("KupW", 1);
    EXPECT_EQ(money(), "12 000");
    // getInt gives 0 for a missing level as well; hasKey shows that nothing was written at all.
    EXPECT_FALSE(w().settings.hasKey(kWykrywanie));
    EXPECT_EQ(w().settings.getString(unlockedDetectorKey(1)), "N");
    EXPECT_EQ(sounds(), Sounded{});
    EXPECT_TRUE(log.contains("Pieniadze is not a whole number: \"12 000\"; money left unchanged"));
}

TEST_F(Shop, TheChargingUpgradeShrinksWhatIsStillMissing) {
    w().settings.setString(kPierwszyRazWGrze, "N");
    w().settings.setInt(kOstatniCzas, 2600);  // 1000 s missing of 3600
    start("1000");
    w().send("WczytajCzas", 5000);
    w().frames(1);
    Przycisk2& m = w().menu();
    ASSERT_EQ(m.StartowyCzas, 1000);
    const int clock = m.TIME;
    const int missing = m.PozostalyCzas;
    w().send("Kup3");
    EXPECT_EQ(m.WymaganyCzas, 1800);
    // PozostalyCzas is StartowyCzas less TIME, so the clock is added to the halved rest. With a
    // TIME of 2 and 998 missing, StartowyCzas becomes 2 + 499 = 501.
    EXPECT_EQ(m.StartowyCzas, clock + missing / 2);
    w().frames(1);
    // The clock may move on during the frame, so whatever passed since the purchase comes off the
    // half.
    EXPECT_EQ(m.PozostalyCzas, missing / 2 - (m.TIME - clock));
}

TEST_F(Shop, DetectorsAreBoughtOnceAndChosenWhenOwned) {
    start("6000");
    w().send("KupW", 0);
    EXPECT_EQ(sounds(), Sounded{"MaxLVL"}) << "detector 0 comes with the game";
    EXPECT_EQ(money(), "6000");
    w().send("KupW", 2);
    EXPECT_EQ(sounds(), Sounded{"BrakPieniedzy"});
    w().send("WybierzW", 1);
    EXPECT_EQ(w().settings.getInt(kWybranyWykrywacz), 0) << "a detector for sale cannot be chosen";
    EXPECT_EQ(sounds(), Sounded{});

    w().send("KupW", 1);
    EXPECT_EQ(sounds(), Sounded{"ZakupionoWykrywacz"});
    EXPECT_EQ(money(), "1000");
    EXPECT_EQ(w().settings.getString(unlockedDetectorKey(1)), "T");
    EXPECT_EQ(onDisk().getString(unlockedDetectorKey(1)), "T");
    EXPECT_EQ(w().settings.getInt(kWybranyWykrywacz), 0) << "buying does not choose";
    EXPECT_EQ(w().scene().find("KupW1"), nullptr) << "its unlock button is gone";
    EXPECT_TRUE(w().interactable("WybierzW1"));
    // The 1000 left would not pay the 5000 a second time, so hearing MaxLVL and not BrakPieniedzy
    // shows that ownership is looked at before the money.
    w().send("KupW", 1);
    EXPECT_EQ(sounds(), Sounded{"MaxLVL"});
    EXPECT_EQ(money(), "1000");

    w().send("WybierzW", 1);
    EXPECT_EQ(w().settings.getInt(kWybranyWykrywacz), 1);
    EXPECT_FLOAT_EQ(w().object("IkonkaWyboruWykrywacza").transform().position().x,
                    w().object("IkonkaWykrywacza1").transform().position().x);
}

TEST_F(Shop, ADetectorNumberOutsideTheShopIsRefused) {
    // Plenty of money keeps the price out of the matter, and the silence expected below sets this
    // refusal apart from those that play MaxLVL or BrakPieniedzy.
    start("1000000");
    engine::Log::Capture log;
    for (int numer : {5, -1, 99}) {
        w().send("KupW", numer);
        w().send("WybierzW", numer);
    }
    EXPECT_EQ(money(), "1000000");
    EXPECT_EQ(w().settings.getInt(kWybranyWykrywacz), 0);
    EXPECT_EQ(sounds(), Sounded{});
    EXPECT_TRUE(log.contains("No detector 5 in the shop"));
}

TEST_F(Shop, TheRoundLengthCyclesFiveTenTwentyAndAnythingElseReadsAsTen) {
    struct Case { int stored, next; };
    // A stored 7 steps to 20 just as 10 does, while a stored 1 steps to 5 just as 20 does.
    for (Case c : {Case{5, 10}, Case{10, 20}, Case{20, 5}, Case{1, 5}, Case{7, 20}}) {
        reinstall();
        w().settings.setInt(kCzasTrwania, c.stored);
        start("0");
        w().send("ZmienCzasTrwania");
        EXPECT_EQ(w().settings.getInt(kCzasTrwania), c.next) << c.stored;
        EXPECT_EQ(w().menu().CzasTrwRundy, c.next) << c.stored;
        EXPECT_EQ(onDisk().getInt(kCzasTrwania), c.next) << c.stored;
        EXPECT_EQ(w().text("RundaPrzycisk"), "Duration of round(minutes): " + std::to_string(c.next)) << c.stored;
    }
}

TEST_F(Shop, TheBackgroundStartsAtOneAndAlternates) {
    start("0");
    // The first press stores 1, not 2; only the second moves on to the other background.
    for (int expected : {1, 2, 1}) {
        w().send("ZmienTLO");
        EXPECT_EQ(w().settings.getInt(kWybraneTlo), expected);
        EXPECT_EQ(onDisk().getInt(kWybraneTlo), expected);
    }
}

}  // namespace
}  // namespace zorvik
