// The menu's creation and start-up: defaults only where absent, the language, the April-fool day,
// the charge time, the best-score check, and every label the first refresh draws.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/languages/PrzetwornikPolecen.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "game/storage/BestScoreCheck.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"

namespace menutest {
namespace {

using namespace zorvik;

// Starts the menu scene on fake devices and checks what that start leaves in the store and on the
// screen. The order of steps matters: values go into the store first, then the menu is loaded,
// then one frame runs, because loading only builds the objects and the first frame starts them.
// The results are read back from the settings, the drawn texts, the sprites and the buttons, and
// where saving matters also from a second settings object opened on the same file. Expected texts
// are either literals or cells of the language table, so a test can follow a column without
// repeating its wording.
std::string cell(int column, int row) { return std::string(*languageCell(column, row)); }

// The result is compared by pointer with the sprite the resources hand out for a name. The named
// object must carry a UiImage, since the component is used without a check.
const engine::Sprite* spriteOf(MenuWorld& w, const std::string& name) {
    return w.object(name).getComponent<engine::UiImage>()->sprite;
}

// Uses the plain round world because MenuWorld's default loading removes the score client, which
// is one of the components looked for here.
TEST(MenuScene, TheMenuObjectCarriesTheControllerTheTextRelayAndTheScoreClient) {
    roundtest::RoundWorld w;
    w.load("Menu Startowe");
    engine::GameObject& menu = w.object("Funkcje+AktualnaWersja");
    EXPECT_NE(menu.getComponent<Przycisk2>(), nullptr);
    EXPECT_NE(menu.getComponent<PrzetwornikPolecen>(), nullptr);
    auto* scores = menu.getComponent<LadowanieDanychZBazyDanych>();
    // An assertion that ends the test, as the lines below read the client's fields through this
    // pointer.
    ASSERT_NE(scores, nullptr);
    // The leaderboard panels' parts, named after the client's fields.
    for (const engine::ObjectRef* part : {&scores->NajlepszeWynikiText, &scores->InfoText, &scores->PoleNazwaU,
                                          &scores->RejestracjaPrzycisk, &scores->twojaNazwaText, &scores->Content})
        EXPECT_TRUE(*part);
    EXPECT_EQ(scores->PoleNazwaU->name(), "PoleNazwaU");
    EXPECT_EQ(engine::Camera::main(w.scene())->size, 5);
    EXPECT_EQ(engine::Camera::main(w.scene())->transform().position().z, -20);
}

TEST(MenuStartUp, FirstStartStoresEveryDefaultAndDrawsItsLabels) {
    MenuWorld w;
    w.loadMenu();
    w.frames(1);
    engine::StoredSettings& s = w.settings;
    EXPECT_EQ(s.getInt(kCzasTrwania), 10);
    EXPECT_EQ(s.getString(kPieniadze), "0");
    // Only the first entry spells out the pair; the list's type is deduced from it and the bare
    // braces after it are converted to that type.
    for (auto [key, value] : {std::pair{kWychodzenie, "ON"}, {kDzwiekWykrywacza, "ON"}, {kWibracjeWykrywacza, "OFF"},
                              {kMinimapka, "ON"}, {kJoyStick, "OFF"}, {kAutomatyczneSzukanie, "OFF"},
                              {kPierwszyRazWGrze, "N"}})
        EXPECT_EQ(s.getString(key), value) << key;
    EXPECT_TRUE(s.hasKey(kWybranyWykrywacz));
    EXPECT_EQ(s.getString("OdblokowanyWykrywacz0"), "T");
    // Detector 0 is the one owned from the start, so the loop over the locked ones begins at 1.
    for (int n = 1; n < 5; ++n) EXPECT_EQ(s.getString(unlockedDetectorKey(n)), "N");
    EXPECT_EQ(s.getInt(kWybranyJezyk), kEnglishColumn);
    EXPECT_TRUE(s.hasKey(kTest));
    // The start fills in no default for this key, so it has to stay absent.
    EXPECT_FALSE(s.hasKey(kWybraneTlo));

    EXPECT_EQ(w.text("Pieniadze"), "Money: 0");
    EXPECT_EQ(w.text("Pieniadze2"), "Money: 0");
    EXPECT_EQ(w.text("Pieniadze3"), "Money: 0");
    EXPECT_EQ(w.text("RundaPrzycisk"), "Duration of round(minutes): 10");
    // The number in brackets is the price of the next level and the fraction is the level reached.
    // At level 0 the price is the base one: 250, 400 and 1000.
    EXPECT_EQ(w.text("kup1"), "Detection (250): 0/5");
    EXPECT_EQ(w.text("kup2"), "Faster looking for (400): 0/5");
    EXPECT_EQ(w.text("kup3"), "Shorter battery charging time (1000): 0/3");
    EXPECT_EQ(w.text("Info"), "Zorvik - version 1.0.0.0");
    EXPECT_EQ(w.text("NajlepszyWynikWyswietlenie"), "Best score: 0");
    EXPECT_EQ(w.text("NajlepszyWynikWyswietlenie2"), "Best score: 0");
    EXPECT_EQ(w.text("CzasLadowaniaBateriiTEXT"), "Please wait...");
    // Texts without numbers speak the chosen language through the relay.
    EXPECT_EQ(w.text("OpenSettings Label"), "Settings");
    EXPECT_EQ(spriteOf(w, "spriteRendererIkonkaZaznaczeniaWIBRACJE"), w.resources.sprite("OFF"));
    EXPECT_EQ(spriteOf(w, "spriteRendererIkonkaZaznaczeniaDZWIEK"), w.resources.sprite("ON"));

    // The very first start may play at once; nothing is saved to load; no video is offered.
    EXPECT_TRUE(w.interactable("PrzyciskStartu"));
    EXPECT_TRUE(w.interactable("PrzyciskStartuSamouczka"));
    EXPECT_FALSE(w.interactable("PrzyciskWczytywania"));
    EXPECT_FALSE(w.interactable("BatteryVideo"));
    // The start asks for the time once. The recorder only counts the request, so no answer has
    // arrived when the buttons above are checked.
    EXPECT_EQ(w.timeRequests->asked, 1);
    EXPECT_EQ(w.scene().find("MojaReklama"), nullptr);
    // Everything reached the disk.
    engine::StoredSettings reread(w.platform.fileSystem, "settings.json");
    // Read through a fresh settings object, so a value held only in memory would fail here.
    EXPECT_EQ(reread.getString(kPieniadze), "0");
    EXPECT_EQ(reread.getInt(kCzasTrwania), 10);
}

TEST(MenuStartUp, StoredValuesAreNeverOverwritten) {
    MenuWorld w;
    engine::StoredSettings& s = w.settings;
    s.setInt(kCzasTrwania, 20);
    // Too large for a 32-bit integer. The money is stored as text and has to reach the label digit
    // for digit.
    s.setString(kPieniadze, "1000000000000000");
    s.setString(kWychodzenie, "OFF");
    s.setString(kDzwiekWykrywacza, "OFF");
    s.setString(kWibracjeWykrywacza, "ON");
    s.setInt(kWybranyJezyk, kPolishColumn);
    s.setInt(kWykrywanie, 2);
    s.setInt(kSuper, 5);
    s.setString(unlockedDetectorKey(2), "T");
    s.setInt(kWybranyWykrywacz, 2);
    s.setString(kZapisano, "T");
    s.setInt(kNajlepszyWynik, 700);
    // The check value must fit the stored 700. With a wrong one the start would reset the store
    // and the values set above would be lost.
    s.setInt(kTest, checkValue(700, buildSettings().checkDivisor));
    // Marks this as a later start, so the battery waits for the time instead of letting play begin
    // at once.
    s.setString(kPierwszyRazWGrze, "N");
    w.loadMenu();
    w.frames(1);
    EXPECT_EQ(s.getInt(kCzasTrwania), 20);
    EXPECT_EQ(s.getString(kPieniadze), "1000000000000000");
    EXPECT_EQ(s.getString(kWychodzenie), "OFF");
    EXPECT_EQ(s.getString(kWibracjeWykrywacza), "ON");
    EXPECT_EQ(s.getInt(kWybranyJezyk), kPolishColumn);
    EXPECT_EQ(s.getInt(kNajlepszyWynik), 700);

    EXPECT_EQ(w.text("Pieniadze"), cell(kPolishColumn, 23) + " 1000000000000000");
    EXPECT_EQ(w.text("RundaPrzycisk"), cell(kPolishColumn, 19) + " 20");
    // The price doubles with each level: 250 at level 2 gives 250 * 4 = 1000, and 400 at level 5
    // gives 400 * 32 = 12800. At the top level the label still shows a price.
    EXPECT_EQ(w.text("kup1"), cell(kPolishColumn, 21) + " (1000): 2/5");
    EXPECT_EQ(w.text("kup2"), cell(kPolishColumn, 22) + " (12800): 5/5");
    EXPECT_EQ(w.text("NajlepszyWynikWyswietlenie"), cell(kPolishColumn, 16) + " 700");
    EXPECT_EQ(spriteOf(w, "spriteRendererIkonkaZaznaczenia"), w.resources.sprite("OFF"));
    EXPECT_EQ(w.object("WyborJezykow").getComponent<engine::UiDropdown>()->value(), kPolishColumn);

    // Detector 2 is owned: no unlock button, its choice works, and the marker stands over it.
    EXPECT_EQ(w.scene().find("KupW2"), nullptr);
    EXPECT_NE(w.scene().find("KupW3"), nullptr);
    EXPECT_TRUE(w.interactable("WybierzW2"));
    EXPECT_FALSE(w.interactable("WybierzW3"));
    EXPECT_FLOAT_EQ(w.object("IkonkaWyboruWykrywacza").transform().position().x,
                    w.object("IkonkaWykrywacza2").transform().position().x);
    // A saved round may be loaded; the battery waits for the time with the start buttons off.
    EXPECT_TRUE(w.interactable("PrzyciskWczytywania"));
    EXPECT_FALSE(w.interactable("PrzyciskStartu"));
    EXPECT_FALSE(w.interactable("PrzyciskStartuSamouczka"));
    EXPECT_FALSE(w.interactable("WlaczSamouczekPonownie"));
    // Indexed by battery segment: while the time is awaited, segments 1 and 3 show the charged
    // icon and 0, 2 and 4 the discharged one.
    const char* waiting[] = {"IkonkaBateriiRozladowana", "IkonkaBateriiNaladowana", "IkonkaBateriiRozladowana",
                             "IkonkaBateriiNaladowana", "IkonkaBateriiRozladowana"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(spriteOf(w, "WskaznikBaterie" + std::to_string(i)), w.resources.sprite(waiting[i])) << i;
}

TEST(MenuStartUp, StoredLevelsAndChoicesOutsideTheirRangesAreClamped) {
    MenuWorld w;
    // Level 1000 is cut to the maximum of 5, so the price reads 250 * 32 = 8000.
    w.settings.setInt(kWykrywanie, 1000);
    // Choice 42 ends at the last detector, number 4, where the marker is expected below.
    w.settings.setInt(kWybranyWykrywacz, 42);
    // A duration of 7 is not kept but becomes 10, in the label as well as in the menu's own field.
    // The 20 of the test above is accepted.
    w.settings.setInt(kCzasTrwania, 7);
    w.loadMenu();
    w.frames(1);
    EXPECT_EQ(w.text("kup1"), "Detection (8000): 5/5");
    EXPECT_EQ(w.text("RundaPrzycisk"), "Duration of round(minutes): 10");
    EXPECT_EQ(w.menu().CzasTrwRundy, 10);
    EXPECT_FLOAT_EQ(w.object("IkonkaWyboruWykrywacza").transform().position().x,
                    w.object("IkonkaWykrywacza4").transform().position().x);
}

TEST(MenuStartUp, TheAprilFoolDaySwitchesToItsColumnUntilThePlayerPicksAnother) {
    MenuWorld fool;
    fool.platform.recorded.day = {2025, 4, 1};
    // A language chosen earlier, to show that the day replaces even a stored choice.
    fool.settings.setInt(kWybranyJezyk, kRussianColumn);
    fool.loadMenu();
    fool.frames(1);
    EXPECT_EQ(fool.settings.getInt(kWybranyJezyk), kAprilFoolColumn);
    // On that day the list is left as it was.
    EXPECT_EQ(fool.object("WyborJezykow").getComponent<engine::UiDropdown>()->value(), 0);
    EXPECT_EQ(fool.text("Info"), cell(kAprilFoolColumn, 3) + " 1.0.0.0");

    MenuWorld next;
    next.platform.recorded.day = {2025, 4, 2};
    // Carries over the store the first world wrote, so the second day starts with the April-fool
    // column already saved. The list then shows that column, as it would any stored language.
    next.useStoreOf(fool);
    next.loadMenu();
    next.frames(1);
    EXPECT_EQ(next.settings.getInt(kWybranyJezyk), kAprilFoolColumn);
    EXPECT_EQ(next.object("WyborJezykow").getComponent<engine::UiDropdown>()->value(), kAprilFoolColumn);
}

TEST(MenuStartUp, TheChargeTimeFollowsTheUpgradeLevel) {
    struct Case {
        int level;  // -1: absent
        int charge;
    };
    // The charge time halves with each level: 3600, 1800, 900, 450. Level 3 is the last, so 99
    // gives the same 450, and an absent key counts as level 0. The starting value of 3600 stays
    // unchanged beside it.
    for (Case c : {Case{-1, 3600}, Case{0, 3600}, Case{1, 1800}, Case{3, 450}, Case{99, 450}}) {
        MenuWorld w;
        if (c.level >= 0) w.settings.setInt(kUlepszenieCzasuLadowania, c.level);
        w.loadMenu();
        w.frames(1);
        EXPECT_EQ(w.menu().PoczatkowyWymaganyCzas, 3600);
        EXPECT_EQ(w.menu().WymaganyCzas, c.charge) << c.level;
    }
}

TEST(MenuStartUp, ALeftOverShareScreenshotIsRemoved) {
    MenuWorld w;
    w.platform.fileSystem.files["ShareScreenshot.png"] = "picture";
    // A second picture with another name, to show that the clean-up removes one particular file
    // and not every screenshot.
    w.platform.fileSystem.files["ZrzutEkranu2.png"] = "picture";
    w.loadMenu();
    w.frames(1);
    EXPECT_FALSE(w.platform.fileSystem.files.count("ShareScreenshot.png"));
    EXPECT_TRUE(w.platform.fileSystem.files.count("ZrzutEkranu2.png"));
}

TEST(MenuStartUp, ABestScoreEditedBehindTheGamesBackResetsEverythingButTheKeptKeys) {
    MenuWorld w;
    w.settings.setInt(kNajlepszyWynik, 9000);
    // Must differ from the check value of 9000, otherwise the best score would pass as genuine and
    // nothing would be reset.
    w.settings.setInt(kTest, 1);
    w.settings.setString(kPieniadze, "5000");
    w.settings.setString(kUser, "(D) UZYTKOWNIK ZAREJESTROWANY 01-01-2026--10:00:00");
    // Stored as a later start, so the start button being enabled at the end can only come from the
    // reset.
    w.settings.setString(kPierwszyRazWGrze, "N");
    // Has to exist before the first frame runs, as the warning is logged during the start.
    engine::Log::Capture log;
    w.loadMenu();
    w.frames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Zmodyfikowałeś parametry gry!"));
    // The money is back at its default rather than missing: the defaults are filled in again after
    // the reset. The best score has no such default, so its key is gone.
    EXPECT_EQ(w.settings.getString(kPieniadze), "0");
    EXPECT_FALSE(w.settings.hasKey(kNajlepszyWynik));
    EXPECT_EQ(w.settings.getString(kUser), "(D) UZYTKOWNIK ZAREJESTROWANY 01-01-2026--10:00:00");
    // The test never stores this key, so its presence comes from the start itself.
    EXPECT_TRUE(w.settings.hasKey(kOcenione));
    // The reset made this a first start again: the battery is full and play may begin.
    EXPECT_TRUE(w.interactable("PrzyciskStartu"));
}

// The app died on the round's end screen: "Punkty" was stored but the game-over scene never
// raised the best score. The menu's start does, once the check of the stored best has passed.
TEST(MenuStartUp, PointsOfARoundWhoseGameOverNeverRanRaiseTheBestScore) {
    const float divisor = buildSettings().checkDivisor;
    const struct {
        int points, best;
        bool testMatches;  // the stored best score's check value is right
        // Empty means that the key must no longer exist after the start.
        std::optional<int> bestAfter;
        const char* what;
    } cases[] = {
        {700, 300, true, 700, "above the best: raised with its check value"},
        {200, 300, true, 300, "below the best: kept"},
        {700, 300, false, std::nullopt, "an edited best: the check resets first, nothing is raised"},
    };
    for (const auto& c : cases) {
        MenuWorld w;
        w.settings.setString(kPierwszyRazWGrze, "N");
        w.settings.setInt(kPunkty, c.points);
        w.settings.setInt(kNajlepszyWynik, c.best);
        // Computed from the stored best, not from the waiting points; adding 1 is enough to make
        // the check fail.
        w.settings.setInt(kTest, checkValue(c.best, divisor) + (c.testMatches ? 0 : 1));
        w.loadMenu();
        w.frames(1);
        engine::StoredSettings saved(w.platform.fileSystem, "settings.json");
        if (!c.bestAfter) {
            EXPECT_FALSE(saved.hasKey(kNajlepszyWynik)) << c.what;
            // Skips the comparisons below, which need an expected value.
            continue;
        }
        EXPECT_EQ(saved.getInt(kNajlepszyWynik), *c.bestAfter) << c.what;
        // A raised best must be saved together with a fresh check value, or the next start would
        // take it for an edited one and reset the store.
        EXPECT_EQ(saved.getInt(kTest), checkValue(*c.bestAfter, divisor)) << c.what;
        // The leading space makes the whole number count: a label ending in 1700 would not pass
        // for 700. It also leaves the test independent of the label's language.
        EXPECT_TRUE(w.text("NajlepszyWynikWyswietlenie").ends_with(" " + std::to_string(*c.bestAfter))) << c.what;
    }
}

}  // namespace
}  // namespace menutest
