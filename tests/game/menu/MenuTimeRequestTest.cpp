// The battery with the menu's own score client asking a server on loopback for its clock: the
// answer, the time away since the last save and a finished round's cost, end to end.
#include <gtest/gtest.h>

#include "app/script/FramePacer.hpp"
#include "engine/platform/services/CurlHttp.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"
#include "tests/support/LoopbackHttp.hpp"

namespace menutest {
namespace {

using namespace zorvik;

constexpr int kServerTime = 1700000000;

struct MenuOnline : ::testing::Test {
    MenuOnline() {
        BuildSettings settings = defaultBuildSettings();
        settings.scoreServerAddress = server.base();
        useBuildSettings(settings);
        w.platform.recorded.network = &http;
        server.answer("/Czas.php", {200, std::to_string(kServerTime)});
    }
    ~MenuOnline() override { useBuildSettings(defaultBuildSettings()); }

    // Frames at the pace of the wall clock while a request is out, as a headless run keeps them.
    bool framesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            pacer.beforeFrame();
            w.engine.step();
        }
        return done();
    }

    enginetest::LoopbackEndpoint server;
    engine::CurlHttp http;
    MenuWorld w;
    zorvik::app::FramePacer pacer{0.1, [this] { return http.pending(); }};
};

TEST_F(MenuOnline, TheServersClockChargesTheTimeAwayAndAFinishedRoundCostsItsShare) {
    engine::StoredSettings& s = w.settings;
    s.setString(kPierwszyRazWGrze, "N");
    s.setInt(kOstatniCzas, 3000);                         // 600 s missing at the last save
    s.setInt(kOstatniCzasWyjscia, kServerTime - 300);     // five minutes ago by the server's clock
    s.setString(kZmniejszBaterie, "T");
    s.setInt(kOstatnioUstawionyCzasTrwaniaRundy, 10);     // then a 10-minute round: 1440 s
    w.load("Menu Startowe");
    Przycisk2* menu = nullptr;
    ASSERT_TRUE(framesUntil([&] {
        if (!menu) menu = w.scene().find("Funkcje+AktualnaWersja")->getComponent<Przycisk2>();
        return menu->wczytanoCzas;
    }));
    EXPECT_EQ(menu->CzasInternetowy, kServerTime);
    EXPECT_EQ(menu->StartowyCzas, 600 - 300 + 1440);
    w.frames(1);
    EXPECT_TRUE(w.interactable("PrzyciskStartu")) << "1740 s missing leave enough for 10 minutes";
    std::string segments;
    for (int i = 0; i < 5; ++i)
        segments += w.object("WskaznikBaterie" + std::to_string(i)).getComponent<engine::UiImage>()->sprite ==
                            w.resources.sprite("IkonkaBateriiNaladowana")
                        ? '#'
                        : '.';
    EXPECT_EQ(segments, "##...");
    engine::StoredSettings saved(w.platform.fileSystem, "settings.json");
    EXPECT_EQ(saved.getString(kZmniejszBaterie), "N");
    EXPECT_EQ(saved.getInt(kOstatniCzasWyjscia), kServerTime + menu->TIME);
    EXPECT_EQ(saved.getInt(kOstatniCzas), 3600 - (1740 - menu->TIME));
}

}  // namespace
}  // namespace menutest
