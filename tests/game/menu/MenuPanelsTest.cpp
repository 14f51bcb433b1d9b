// The menu's panels by real taps: where each control takes the camera and brings it back.
#include <gtest/gtest.h>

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
        {"OtworzUstawienia", -15}, {"ZapytanieReset", -75},        {"AnulujReset", -15},
        {"ZamknijUstawienia", 0},  {"OtworzSklep", -30},           {"OtworzWykrywaczeMetali", -225},
        {"ZamknijWykrywaczeMetali", -30}, {"OtworzKody", -160},    {"ZamknijKody", -30},
        {"ZamknijSklep", 0},       {"OtworzStatystyki", -240},     {"OtworzRejestracje", -260},
        {"ZamknijRejestracje", -240}, {"OtworzWszystkieWyniki", -300}, {"ZamknijWszystkieWyniki", -240},
        {"ZamknijStatystyki", 0},  {"ZapytanieWyjdz", -90},        {"AnulujWyjscie", 0},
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
    w.tapObject("OtworzSklep");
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
    w.tapObject("OtworzUstawienia");
    w.tapObject("ZmienUstawienieMinimapki");
    EXPECT_EQ(w.settings.getString(kMinimapka), "OFF");
}

}  // namespace
}  // namespace menutest
