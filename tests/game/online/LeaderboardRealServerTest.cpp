// The leaderboard panels of the menu against our own zorvik-scores on loopback: the device check,
// the name check with the game's own rules, the registration, the best ten and the ranking with
// the own rank, as players on two devices meet them.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/online/MenuOnlineWorld.hpp"
#include "tests/game/online/OnlineWorld.hpp"
#include "tests/game/online/RealScoreServer.hpp"

namespace onlinetest {
namespace {

const std::string kAccessCode = zorvik::defaultBuildSettings().accessCode;

struct Leaderboard : ::testing::Test {
    Leaderboard() { engine::Log::setEcho(false); }
    ~Leaderboard() override { engine::Log::setEcho(true); }

    // Another device claims a name with a score, straight at the server.
    void registerElsewhere(const std::string& name, const std::string& device, int score) {
        ASSERT_EQ(server.call(protectedPath("WprowadzDaneDoRejestracji"), {{"Nazwa", name},
                                                                           {"Haslo", ""},
                                                                           {"NajlepszyWynik", std::to_string(score)},
                                                                           {"IdUrzadzenia", device},
                                                                           {"TajnyKod", kAccessCode}}),
                  "OK");
    }
    // Opens the registration as its button does: the device check runs.
    void openRegistration(MenuOnlineWorld& w) {
        w.send("SprawdzMozliwoscZarejestrowania");
        w.settle();
    }
    std::string status(MenuOnlineWorld& w) { return w.text("RejestracjaInfoText"); }

    RealScoreServer server;
};

TEST_F(Leaderboard, AFreshDeviceChecksNamesByTheGameRulesOnlyWhenTheServerFindsThemFree) {
    registerElsewhere("Ola", "other-device", 10);
    MenuOnlineWorld w(server.base());
    w.settle();
    openRegistration(w);
    EXPECT_TRUE(w.nameFieldOn());
    EXPECT_FALSE(w.registerButtonOn());
    EXPECT_EQ(status(w), "");

    struct Check {
        std::string name;
        int row;  // -1: free and allowed
    };
    const std::vector<Check> checks = {{"A", 78}, {"A;b", 91}, {"B|c", 91}, {"Ola", 76}, {"", 78}, {"Ala", -1}};
    for (const Check& c : checks) {
        w.object("PoleNazwaU").getComponent<engine::UiInputField>()->text.clear();
        w.type(c.name);
        w.settle();
        EXPECT_EQ(w.client().zajete, false);
        if (c.row < 0) {
            EXPECT_TRUE(w.registerButtonOn()) << c.name;
            EXPECT_TRUE(w.iconIs("ON")) << c.name;
            EXPECT_EQ(status(w), "") << c.name;
        } else {
            EXPECT_FALSE(w.registerButtonOn()) << c.name;
            EXPECT_TRUE(w.iconIs("X")) << c.name;
            EXPECT_EQ(status(w), w.row(c.row)) << c.name;
        }
    }
}

TEST_F(Leaderboard, EditingACheckedNameLocksTheRegisterButtonUntilTheNameIsCheckedAgain) {
    MenuOnlineWorld w(server.base());
    w.settle();
    openRegistration(w);
    w.type("Ala");
    w.settle();
    ASSERT_TRUE(w.registerButtonOn());
    w.type("x", false);
    EXPECT_FALSE(w.registerButtonOn());
    // Back to the checked text: still the check's to say.
    w.backspace();
    EXPECT_FALSE(w.registerButtonOn());
    w.type("", true);
    w.settle();
    EXPECT_TRUE(w.registerButtonOn());
    EXPECT_EQ(w.object("PoleNazwaU").getComponent<engine::UiInputField>()->text, "Ala");
}

TEST_F(Leaderboard, ARegisteredNameShowsAtOnceAndInTheBestTenAndTheRankingWithItsRank) {
    registerElsewhere("Ola", "other-device", 900);
    registerElsewhere("Ela", "third-device", 100);
    MenuOnlineWorld w(server.base());
    w.settings.setInt(zorvik::kNajlepszyWynik, 500);
    w.settle();
    openRegistration(w);
    w.type("Ala");
    w.settle();
    w.pressRegister();
    w.settle();
    EXPECT_EQ(status(w), w.row(82));
    EXPECT_TRUE(w.iconIs("ON"));
    EXPECT_EQ(w.client().tn, "Ala");
    EXPECT_FALSE(w.nameFieldOn());
    EXPECT_FALSE(w.registerButtonOn());
    EXPECT_EQ(w.object("PoleNazwaU").getComponent<engine::UiInputField>()->text, "");
    // The start-up requests ran again: the name was read back under its label.
    EXPECT_EQ(w.text("twojaNazwaText"), w.row(83) + " Ala");

    w.send("ZaladujTOP");
    w.settle();
    EXPECT_EQ(w.text("NajlepszeWynikiText"), "1. Ola: 900\n2. Ala: 500\n3. Ela: 100\n");
    EXPECT_EQ(w.text("InfoText"), w.row(73));

    w.send("ZaladujWszystkieWyniki");
    w.settle();
    EXPECT_EQ(w.text("NajlepszeWynikiTextWszystkieWyniki"), "1. Ola: 900\n2. Ala: 500\n3. Ela: 100\n");
    EXPECT_EQ(w.text("infoNumerStrony"), "1/1");
    EXPECT_EQ(w.text("InfoTextWszystkieWyniki"), w.row(92));
    EXPECT_EQ(w.text("twojaPozycjaText"), w.row(94) + " 2");

    // The panel again: this device is registered now.
    openRegistration(w);
    EXPECT_EQ(status(w), w.row(81));
    EXPECT_TRUE(w.iconIs("ON"));
    EXPECT_FALSE(w.nameFieldOn());
}

TEST_F(Leaderboard, ASecondDeviceIsRefusedATakenNameByTheCheckAndByTheServer) {
    registerElsewhere("Ala", "first-device", 300);
    MenuOnlineWorld w(server.base(), "second-device");
    w.settle();
    openRegistration(w);
    w.type("Ala");
    w.settle();
    EXPECT_EQ(status(w), w.row(76));
    EXPECT_FALSE(w.registerButtonOn());
    // Posted anyway (as a script may): the server has the last word.
    w.object("PoleNazwaU").getComponent<engine::UiInputField>()->text = "Ala";
    w.send("ZarejestrujUzytkownika");
    w.settle();
    EXPECT_EQ(status(w), w.row(76));
    EXPECT_TRUE(w.iconIs("X"));
    EXPECT_EQ(w.client().tn, "");
}

TEST_F(Leaderboard, ANameTheServerRefusesShowsTheServersOwnWords) {
    MenuOnlineWorld w(server.base());
    w.settle();
    openRegistration(w);
    // The game lets ":" through; the server's rules do not.
    w.type("Al:a");
    w.settle();
    ASSERT_TRUE(w.registerButtonOn());
    w.pressRegister();
    w.settle();
    EXPECT_TRUE(w.iconIs("X"));
    EXPECT_EQ(status(w), "A name may not contain ; | : or control characters.");
    EXPECT_EQ(w.client().tn, "");
}

}  // namespace
}  // namespace onlinetest
