// The settings panel by real taps: the six switches with the sound/vibration rule, the language
// list and the cycling button, the full reset, the tutorial again, the exit, links and the
// developer shortcut; and the hand-over to the round.
#include <gtest/gtest.h>

#include "engine/render/ui/UiDropdown.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"

namespace menutest {
namespace {

using namespace zorvik;

// Loads the real menu scene and works its settings, exit, link and start controls, mostly by taps.
// Stored keys a test depends on are written before start(), which loads the menu and runs its
// start-up; openSettings() adds the tap that brings the panel into view. Results are then checked
// in up to three places: the settings in memory, the saved file through onDisk(), and the texts
// and sprites drawn.
struct MenuSettings : ::testing::Test {
    void SetUp() override {}
    void start() {
        w.loadMenu();
        w.frames(2);
    }
    void openSettings() {
        start();
        w.tapObject("OpenSettings");
    }
    // Opens the file afresh each time, so it sees only what has been flushed. A key that is absent
    // or holds an integer reads as empty text.
    std::string onDisk(std::string_view key) {
        return engine::StoredSettings(w.platform.fileSystem, "settings.json").getString(key);
    }
    MenuWorld w;
};

TEST_F(MenuSettings, SwitchesFlipAndDetectionIsAlwaysSignalled) {
    openSettings();
    struct Step {
        const char* control;
        const char* sound;
        const char* vibration;
    };
    // From the defaults: sound on, vibration off.
    const Step steps[] = {
        {"ZmienUstawienieDzwiekuWykrywacza", "OFF", "ON"},   // vibration comes on with it
        {"ZmienUstawienieWibracjiWykrywacza", "ON", "OFF"},  // and sound with this one
        {"ZmienUstawienieWibracjiWykrywacza", "ON", "ON"},
        {"ZmienUstawienieDzwiekuWykrywacza", "OFF", "ON"},   // vibration is on: it stays
        {"ZmienUstawienieDzwiekuWykrywacza", "ON", "ON"},
    };
    for (const Step& s : steps) {
        w.tapObject(s.control);
        EXPECT_EQ(w.settings.getString(kDzwiekWykrywacza), s.sound) << s.control;
        EXPECT_EQ(w.settings.getString(kWibracjeWykrywacza), s.vibration) << s.control;
        EXPECT_EQ(onDisk(kWibracjeWykrywacza), s.vibration);
        // The icon's sprite is named after the stored value, so the vibration icon has to follow
        // even when the sound switch was the one tapped.
        EXPECT_EQ(w.object("spriteRendererIkonkaZaznaczeniaWIBRACJE").getComponent<engine::UiImage>()->sprite,
                  w.resources.sprite(s.vibration));
    }
}

TEST_F(MenuSettings, PlainSwitchesTurnOnFromAnythingButOn) {
    // A value that is neither ON nor OFF has to act as off: the first tap gives ON and the second
    // OFF, and the old text never comes back.
    w.settings.setString(kJoyStick, "garbage");
    openSettings();
    struct Case {
        const char* control;
        std::string_view key;
        const char* icon;
    };
    const Case cases[] = {
        {"ZmienUstawienieZapytaniaPrzedWyjsciem", kWychodzenie, "spriteRendererIkonkaZaznaczenia"},
        {"ZmienUstawienieMinimapki", kMinimapka, "spriteRendererIkonkaZaznaczeniaMinimapka"},
        {"ZmienUstawienieJoySticka", kJoyStick, "spriteRendererIkonkaZaznaczeniaJoyStick"},
        {"ZmienUstawienieAutomatycznegoSzukania", kAutomatyczneSzukanie,
         "spriteRendererIkonkaZaznaczeniaAutomatyczneSzukanie"},
    };
    for (const Case& c : cases) {
        std::string before = w.settings.getString(c.key);
        w.tapObject(c.control);
        std::string after = w.settings.getString(c.key);
        EXPECT_EQ(after, before == "ON" ? "OFF" : "ON") << c.control;
        // Saved by the tap itself, without waiting for the menu to close.
        EXPECT_EQ(onDisk(c.key), after);
        EXPECT_EQ(w.object(c.icon).getComponent<engine::UiImage>()->sprite, w.resources.sprite(after));
        w.tapObject(c.control);
        EXPECT_EQ(w.settings.getString(c.key), after == "ON" ? "OFF" : "ON") << c.control;
    }
}

TEST_F(MenuSettings, TheLanguageListRedrawsEveryTextInTheChosenLanguage) {
    openSettings();
    // Sets the list's value directly instead of tapping an entry; the menu has to react to the
    // change by itself.
    w.object("WyborJezykow").getComponent<engine::UiDropdown>()->setValue(kRussianColumn);
    EXPECT_EQ(w.settings.getInt(kWybranyJezyk), kRussianColumn);
    EXPECT_EQ(onDisk(kWybranyJezyk), "");  // an integer: read as text it is absent
    EXPECT_EQ(engine::StoredSettings(w.platform.fileSystem, "settings.json").getInt(kWybranyJezyk), kRussianColumn);
    EXPECT_EQ(w.text("Settings Title"), *languageCell(kRussianColumn, 1));
    // The money and upgrade texts join a translated cell with live values, so they have to be
    // rebuilt, not just replaced. At level 0 the upgrade shows its base price, 250.
    EXPECT_EQ(w.text("Pieniadze"), std::string(*languageCell(kRussianColumn, 23)) + " 0");
    EXPECT_EQ(w.text("kup1"), std::string(*languageCell(kRussianColumn, 21)) + " (250): 0/5");
}

TEST_F(MenuSettings, TheCyclingLanguageButtonGoesThroughSevenLanguages) {
    openSettings();
    std::vector<int> seen;
    // Eight taps on seven languages show the wrap: from column 1 the first tap gives 2, 6 is
    // followed by 0, and the last tap is back at 2.
    for (int i = 0; i < 8; ++i) {
        w.tapObject("ZmienJezykOLD");
        seen.push_back(w.settings.getInt(kWybranyJezyk));
    }
    // English is the first start's language here.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 0, 1, 2}));
    // The list has to follow the button, or it would show a language that is no longer in use.
    EXPECT_EQ(w.object("WyborJezykow").getComponent<engine::UiDropdown>()->value(), 2);
}

TEST_F(MenuSettings, TheResetKeepsThreeKeysAndStartsTheMenuAfresh) {
    engine::StoredSettings& s = w.settings;
    // Each key is given a value the start-up would not choose, so the checks can tell kept,
    // cleared and rewritten keys apart.
    s.setString(kPieniadze, "900");
    s.setInt(kWykrywanie, 3);
    s.setString(unlockedDetectorKey(3), "T");
    s.setString(kPierwszyRazWGrze, "N");
    s.setString(kUser, "(D) UZYTKOWNIK ZAREJESTROWANY 01-01-2026--10:00:00");
    s.setString(kOcenione, "TAK");
    ZapiszTablice(s, kEkwipunekWMenu, std::vector<std::string>{"Przedmiot3"});
    openSettings();
    w.tapObject("ZapytanieReset");
    w.tapObject("ConfirmReset");
    EXPECT_EQ(s.getString(kPieniadze), "0");
    // This key is removed, not set to 0; the label below still shows level 0 because an absent
    // level counts as none.
    EXPECT_FALSE(s.hasKey(kWykrywanie));
    // The start-up writes the locked state again after the reset, so the key is present with N.
    EXPECT_EQ(s.getString(unlockedDetectorKey(3)), "N");
    EXPECT_EQ(s.getString(recordKey(kEkwipunekWMenu)), "");
    EXPECT_EQ(s.getString(kUser), "(D) UZYTKOWNIK ZAREJESTROWANY 01-01-2026--10:00:00");
    EXPECT_EQ(s.getString(kOcenione), "TAK");
    // hasKey tells a stored empty text from an absent key, which getString alone cannot.
    EXPECT_TRUE(s.hasKey(kPowitanie));
    EXPECT_EQ(s.getString(kPowitanie), "");
    // The start-up ran again: the language from the system, the labels, a full battery to play with.
    EXPECT_EQ(s.getInt(kWybranyJezyk), kEnglishColumn);
    EXPECT_EQ(w.text("kup1"), "Detection (250): 0/5");
    EXPECT_EQ(w.text("Pieniadze"), "Money: 0");
    EXPECT_EQ(s.getString(kPierwszyRazWGrze), "N");
    EXPECT_TRUE(w.interactable("PrzyciskStartu"));
    // One request from loading the menu and one from the start-up run again by the reset.
    EXPECT_EQ(w.timeRequests->asked, 2);
    EXPECT_EQ(onDisk(kPieniadze), "0");
    // The camera stays on the question.
    EXPECT_FLOAT_EQ(w.cameraY(), -75);
}

TEST_F(MenuSettings, TheTutorialAgainStartsARoundWithTheTutorial) {
    w.settings.setString(kPowitanie, "T");
    openSettings();
    w.tapObject("WlaczSamouczekPonownie");
    // The key has to be removed, not just changed, for the tutorial to count as not yet seen.
    EXPECT_FALSE(w.settings.hasKey(kPowitanie));
    // N starts a new round; the load button writes T here to restore a saved one.
    EXPECT_EQ(w.settings.getString(kWczytaj), "N");
    EXPECT_FLOAT_EQ(w.cameraY(), -50);
    EXPECT_TRUE(w.framesUntil([&] { return w.scene().name() == "POZIOM1"; }, 20));
}

TEST_F(MenuSettings, TheTutorialAgainIsRefusedWhileARoundMayNotStart) {
    w.settings.setString(kPowitanie, "T");
    w.settings.setString(kPierwszyRazWGrze, "N");  // the battery waits for the time: no round yet
    openSettings();
    EXPECT_FALSE(w.interactable("WlaczSamouczekPonownie"));
    // The message goes past the disabled button, so the operation itself has to refuse. Checking
    // only the button would miss this.
    w.send("WlaczSamouczekPonownie");
    EXPECT_EQ(w.settings.getString(kPowitanie), "T");
    EXPECT_FLOAT_EQ(w.cameraY(), -15);
    // Long enough for a started round to have replaced the scene: the hand-over tests expect it
    // within ten frames.
    w.frames(10);
    EXPECT_EQ(w.scene().name(), "Menu Startowe");
}

// Hears the app's quit, as the battery save does.
class QuitListener : public engine::BehaviourOf<QuitListener> {
public:
    // Counts the calls, so a test can tell one quit notice from several.
    void onAppQuit() override { ++heard; }
    int heard = 0;
};

TEST_F(MenuSettings, ExitWithoutTheQuestionShutsDownAtOnce) {
    w.settings.setString(kWychodzenie, "OFF");
    start();
    // Added after the menu has loaded, since loading creates the controller it sits on.
    auto& listener = w.controller().addComponent<QuitListener>();
    w.tapObject("ZapytanieWyjdz");
    EXPECT_FLOAT_EQ(w.cameraY(), -105);
    // The camera moves to the shutdown screen at once and the quit follows within a few frames.
    EXPECT_TRUE(w.framesUntil([&] { return w.engine.quitRequested(); }, 5));
    EXPECT_EQ(listener.heard, 1);
    // The test set this value in memory only, so finding it in the file shows that the settings
    // were flushed by the time the app quit.
    EXPECT_EQ(onDisk(kWychodzenie), "OFF");
}

TEST_F(MenuSettings, ExitWithTheQuestionAsksFirst) {
    start();
    w.tapObject("ZapytanieWyjdz");
    EXPECT_FLOAT_EQ(w.cameraY(), -90);
    // A few frames without a quit show that the question really waits for an answer and is not
    // just shown on the way out.
    w.frames(3);
    EXPECT_FALSE(w.engine.quitRequested());
    w.tapObject("Wyjdz");
    EXPECT_FLOAT_EQ(w.cameraY(), -105);
    EXPECT_TRUE(w.framesUntil([&] { return w.engine.quitRequested(); }, 5));
}

TEST_F(MenuSettings, TheLinksOpenTheUpdatePageAndTheMakersGames) {
    openSettings();
    w.tapObject("URL");
    w.tapObject("URL3");
    // The test platform records links instead of opening them. The ASSERT stops the test before
    // the two entries are read if either is missing.
    ASSERT_EQ(w.platform.recorded.links.size(), 2u);
    EXPECT_EQ(w.platform.recorded.links[0], buildSettings().makerWebAddress + "Aktualna-wersja-1000.htm");
    EXPECT_EQ(w.platform.recorded.links[1], buildSettings().makerGamesSearch);
}

TEST_F(MenuSettings, TheDeveloperShortcutWorksOnlyOnDevicesTheConfigNames) {
    start();
    // With the default configuration the tap has to change nothing: the money stays 0 and the
    // round length 10.
    w.tapObject("TAJNE");
    EXPECT_EQ(w.settings.getString(kPieniadze), "0");
    EXPECT_EQ(w.settings.getInt(kCzasTrwania), 10);

    BuildSettings developer = defaultBuildSettings();
    developer.developerDeviceIds = {"test-device"};
    // Replaces settings shared by the whole process, so the defaults are put back straight after
    // the tap. No fatal check may stand in between, or its early return would leave later tests
    // with the developer's list.
    useBuildSettings(developer);
    w.tapObject("TAJNE");
    useBuildSettings(defaultBuildSettings());
    EXPECT_EQ(w.settings.getString(kPieniadze), "1000000000000000");
    EXPECT_EQ(w.settings.getInt(kCzasTrwania), 1);
    // The menu has to redraw both texts itself, since the shortcut changes the stored values
    // underneath them.
    EXPECT_EQ(w.text("Pieniadze"), "Money: 1000000000000000");
    EXPECT_EQ(w.text("RundaPrzycisk"), "Duration of round(minutes): 1");
    EXPECT_EQ(onDisk(kPieniadze), "0");  // not flushed here
}

TEST_F(MenuSettings, ThePauseSwitchIsSetShortlyAfterItIsAskedFor) {
    start();
    // Set to true first, so that the change to false can be seen.
    w.menu().MozliweWykonaniePauzy = true;
    w.send("UstawMozliweWykonaniePauzy", false);
    // The message only schedules the change; the switch still has its old value until a frame has
    // run.
    EXPECT_TRUE(w.menu().MozliweWykonaniePauzy);
    w.frames(1);
    EXPECT_FALSE(w.menu().MozliweWykonaniePauzy);
}

TEST_F(MenuSettings, TheHandOverShowsTheLoadingScreenAndLoadsTheRound) {
    // An exit time left from earlier, which the hand-over has to remove.
    w.settings.setInt(kOstatniCzasWyjscia, 5000);
    start();
    w.tapObject("PrzyciskStartu");
    EXPECT_FLOAT_EQ(w.cameraY(), -50);
    EXPECT_EQ(w.settings.getString(kWczytaj), "N");
    // Time in the round never charges the battery, even before any time answer.
    EXPECT_FALSE(w.settings.hasKey(kOstatniCzasWyjscia));
    EXPECT_EQ(engine::StoredSettings(w.platform.fileSystem, "settings.json").getString(kWczytaj), "N");
    // The time display stops refreshing once the round has been asked for.
    EXPECT_FALSE(w.menu().OdswierzajCzas);
    // The scene must not change at once: for these frames the menu still runs, so the loading icon
    // turns and the text gets its first dot.
    w.frames(3);
    EXPECT_EQ(w.scene().name(), "Menu Startowe");
    EXPECT_NE(w.object("ZnaczekLadowania").transform().localEulerAngles().z, 0);
    EXPECT_EQ(w.text("TekstLadowania"), "Loading.");
    EXPECT_TRUE(w.framesUntil([&] { return w.scene().name() == "POZIOM1"; }, 10));
}

TEST_F(MenuSettings, TheLoadButtonAsksTheRoundToRestoreItsSave) {
    // Stored before the menu loads, so the start-up already knows of a saved round when it sets up
    // the load button.
    w.settings.setString(kZapisano, "T");
    start();
    w.tapObject("PrzyciskWczytywania");
    // This key carries the choice into the next scene: T asks for the save, while the start button
    // writes N.
    EXPECT_EQ(w.settings.getString(kWczytaj), "T");
    EXPECT_TRUE(w.framesUntil([&] { return w.scene().name() == "POZIOM1"; }, 10));
}

}  // namespace
}  // namespace menutest
