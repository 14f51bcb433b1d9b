// The menu's panels by real taps: where each control takes the camera and brings it back.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"

namespace menutest {
namespace {

using namespace zorvik;

TEST(MenuPanels, EveryControlTakesTheCameraToItsPanelAndBack) {
    MenuWorld w;
    w.loadMenu();
    w.frames(2);
    struct Step {
        const char* control;
        float y;  // camera height after the tap
    };
    const Step steps[] = {
        {"OpenSettings", -15}, {"ZapytanieReset", -75},        {"CancelReset", -15},
        {"CloseSettings", 0},  {"OpenShop", -30},           {"OpenDetectors", -225},
        {"CloseDetectors", -30}, {"OpenCodes", -160},    {"CloseCodes", -30},
        {"CloseShop", 0},       {"OpenBestScores", -240},     {"OpenRegistration", -260},
        {"CloseRegistration", -240}, {"OpenAllPlayers", -300}, {"CloseAllPlayers", -240},
        {"CloseBestScores", 0},  {"ZapytanieWyjdz", -90},        {"CancelExit", 0},
    };
    for (const Step& step : steps) {
        w.tapObject(step.control);
        EXPECT_FLOAT_EQ(w.cameraY(), step.y) << step.control;
    }
    // Every flag is back to closed.
    Przycisk2& m = w.menu();
    for (bool open : {m.Uotwarte, m.Sotwarte, m.Kotwarte, m.Wotwarte, m.StatOtwarte, m.RejestrOtwarte,
                      m.WszystkieWynikiOtwarte, m.Rpotwierdzenie, m.Wpotwierdzenie})
        EXPECT_FALSE(open);
}

TEST(MenuPanels, ARelativePanelReturnsToThePanelItWasOpenedFrom) {
    MenuWorld w;
    w.loadMenu();
    w.frames(2);
    w.send("OtworzZamknijUstawienia");
    w.send("OtworzZamknijUstawienia");
    w.send("OtworzZamknijUstawienia");
    w.send("OtworzZamknijUstawienia");
    EXPECT_FLOAT_EQ(w.cameraY(), 0);
    w.tapObject("OpenShop");
    w.send("OtworzZamknijUstawienia");
    EXPECT_FLOAT_EQ(w.cameraY(), -45);
    w.send("OtworzZamknijUstawienia");
    EXPECT_FLOAT_EQ(w.cameraY(), -30);
    // Only the height moves.
    EXPECT_FLOAT_EQ(w.camera().x, 0);
    EXPECT_FLOAT_EQ(w.camera().z, -20);
}

TEST(MenuPanels, ControlsOfAPanelOutOfViewCannotBeTapped) {
    MenuWorld w;
    w.loadMenu();
    w.frames(2);
    w.tapObject("ZmienUstawienieMinimapki");
    EXPECT_EQ(w.settings.getString(kMinimapka), "ON");
    w.tapObject("OpenSettings");
    w.tapObject("ZmienUstawienieMinimapki");
    EXPECT_EQ(w.settings.getString(kMinimapka), "OFF");
}

// Every control a player can press reaches an operation by its message: none is lost on the way.
// The support object's operations come with its own behaviour and are left out here; the
// leaderboard's are the score client's, which the menu keeps here.
TEST(MenuPanels, EveryInteractableControlReachesItsOperation) {
    std::vector<std::string> controls;
    {
        MenuWorld w;
        w.loadMenu(MenuWorld::ScoreClient::Kept);
        w.frames(2);
        for (const auto& o : w.scene().objects())
            if (auto* b = o->getComponent<engine::UiButton>(); b && b->interactable && o->activeInHierarchy())
                controls.push_back(o->name());
    }
    ASSERT_GT(controls.size(), 50u);
    for (const std::string& name : controls) {
        MenuWorld w;
        w.loadMenu(MenuWorld::ScoreClient::Kept);
        w.frames(2);
        engine::Log::Capture log;
        w.object(name).getComponent<engine::UiButton>()->onClick();
        w.frames(1);
        for (const engine::LogLine& line : log.lines())
            if (line.text.find("has no receiver") != std::string::npos && line.text.find("on WyslijPlik") == std::string::npos)
                ADD_FAILURE() << name << ": " << line.text;
    }
}

TEST(MenuPanels, TheBackKeyClosesThePanelInViewInnermostFirst) {
    MenuWorld w;
    w.loadMenu();
    w.frames(2);
    auto back = [&] {
        w.platform.next.backKey = true;
        w.frames(1);
        return w.cameraY();
    };
    struct Path {
        std::vector<const char*> taps;
        std::vector<float> afterEachBack;
    };
    const Path paths[] = {
        {{"OpenShop", "OpenDetectors"}, {-30, 0}},
        {{"OpenShop", "OpenCodes"}, {-30, 0}},
        {{"OpenBestScores", "OpenRegistration"}, {-240, 0}},
        {{"OpenBestScores", "OpenAllPlayers"}, {-240, 0}},
        {{"OpenSettings", "ZapytanieReset"}, {-15, 0}},
        // On the main menu it is the exit, which asks first; back again closes the question.
        {{}, {-90, 0}},
    };
    for (const Path& path : paths) {
        for (const char* control : path.taps) w.tapObject(control);
        for (float y : path.afterEachBack) EXPECT_FLOAT_EQ(back(), y) << (path.taps.empty() ? "main" : path.taps.back());
    }
    // The settings opened over the shop close first.
    w.tapObject("OpenShop");
    w.send("OtworzZamknijUstawienia");
    EXPECT_FLOAT_EQ(back(), -30);
    EXPECT_FLOAT_EQ(back(), 0);
    EXPECT_FALSE(w.engine.quitRequested());
}

// Every panel with a flag, opened through its parents by the table's own messages, shows at its
// row's place; the back key then takes the camera to its parent's place and clears the flag.
TEST(MenuPanels, EachRowOfThePanelTableOpensAtItsPlaceAndTheBackKeyReturnsToItsParent) {
    using zorvik::menu::MenuPanel;
    int checked = 0;
    for (const MenuPanel& row : zorvik::menu::menuPanels()) {
        if (!row.flag || row.closing != zorvik::menu::Closing::TellController) continue;
        MenuWorld w;
        w.settings.setString(kEkwipunekWMenu, "");
        w.loadMenu(MenuWorld::ScoreClient::Kept);
        w.frames(2);
        std::vector<const MenuPanel*> chain;
        for (const MenuPanel* p = &row; p->panel != zorvik::menu::Panel::Main; p = &zorvik::menu::panelOf(p->parent))
            chain.insert(chain.begin(), p);
        for (const MenuPanel* p : chain) {
            w.send(std::string(p->close));
            w.frames(60);
        }
        EXPECT_FLOAT_EQ(w.camera().x, row.camera.x) << row.name;
        EXPECT_FLOAT_EQ(w.cameraY(), row.camera.y) << row.name;
        EXPECT_TRUE(w.menu().*row.flag) << row.name;
        w.platform.next.backKey = true;
        w.frames(60);
        EXPECT_FLOAT_EQ(w.cameraY(), zorvik::menu::panelOf(row.parent).camera.y) << row.name;
        EXPECT_FALSE(w.menu().*row.flag) << row.name;
        ++checked;
    }
    EXPECT_EQ(checked, 11);
}

TEST(MenuPanels, WithoutTheExitQuestionTheBackKeyOnTheMainMenuLeaves) {
    MenuWorld w;
    w.settings.setString(kWychodzenie, "OFF");
    w.loadMenu();
    w.frames(2);
    w.platform.next.backKey = true;
    w.frames(1);
    EXPECT_FLOAT_EQ(w.cameraY(), -105);
    EXPECT_TRUE(w.framesUntil([&] { return w.engine.quitRequested(); }, 5));
}

TEST(MenuPanels, TheBackKeyIsIgnoredWhileTheRoundLoads) {
    MenuWorld w;
    w.loadMenu();
    w.frames(2);
    w.tapObject("PrzyciskStartu");
    w.platform.next.backKey = true;
    w.frames(1);
    EXPECT_FLOAT_EQ(w.cameraY(), -50);
    EXPECT_TRUE(w.framesUntil([&] { return w.scene().name() == "POZIOM1"; }, 10));
}

}  // namespace
}  // namespace menutest
