// The main menu (camera at 0) and the settings panel below it.
#include <array>
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/battery/BatteryRules.hpp"
#include "game/menu/video/VideoRules.hpp"
#include "game/scenes/menu/MenuPanels.hpp"
#include "game/scenes/menu/MenuRows.hpp"
#include "game/scenes/menu/MenuValues.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik::menuscene {

using engine::GameObject;
using namespace menurows;
namespace msg = menu::msg;

namespace {

// Our own text table's row of the bug-report button.
constexpr int kSaveBugReportRow = 1001;

// The battery segments a video gives, of a full charge's.
int videoSegments() {
    // The reward is scaled to segments before the cast drops any fraction: three fifths of a
    // charge over five segments shows as 3. Taking it from the battery rules keeps the "+" caption
    // in step with what the video gives.
    return int(batteryVideoReward(menuvalues::kFullChargeSeconds) * kBatterySegments / menuvalues::kFullChargeSeconds);
}

// Builds the battery's time text, its segments and the video button, and leaves references to them
// in the menu controller. It appends to WskaznikBaterie, so it must run once per controller; a
// second run would leave ten segments in the list.
void buildBattery(MenuBuild& b, Przycisk2& menu, GameObject& panel) {
    GameObject& status = b.text(panel, "CzasLadowaniaBateriiTEXT", kRemainingTime, {4.6f, -1.5f}, kBodySize, 6, false);
    status.getComponent<engine::UiText>()->bold = true;
    menu.CzasLadowaniaBateriiTEXT = status;
    // Segments are appended from left to right, so an index in WskaznikBaterie is also a place on
    // the screen. Their centres run from 2.3 to 5.9 in steps of 0.9, and a width of 0.8 leaves a
    // gap of 0.1 between neighbours.
    for (int i = 0; i < 5; ++i) {
        GameObject& segment = b.image(panel, "WskaznikBaterie" + std::to_string(i), menu::kSegmentFull,
                                      {2.3f + float(i) * 0.9f, -0.6f}, {0.8f, 1.1f});
        menu.WskaznikBaterie.push_back(segment);
    }
    // The video that charges three fifths of the battery: a round play button, apart from the
    // battery so it never reads as a sixth segment, showing the segments it gives.
    GameObject& video = b.button(panel, "BatteryVideo", -1, {7.2f, -0.6f}, {1.3f, 1.3f},
                                 b.toMenu(msg::kObejrzyjVideo, std::string("BATERIE")));
    // The round picture replaces the one b.button chose. The captions below pass -1 as their row
    // and get their text directly, since a symbol and a number need no translation.
    video.getComponent<engine::UiImage>()->sprite = b.resources.sprite("RoundButton");
    GameObject& play = b.text(video, "BatteryVideo Label", -1, {0, 0.12f}, 0.34f, 0.8f, false);
    play.getComponent<engine::UiText>()->text = "\u25B6";
    GameObject& reward = b.text(video, "BatteryVideo Reward", -1, {-0.1f, -0.2f}, 0.24f, 0.6f, false);
    reward.getComponent<engine::UiText>()->text = "+" + std::to_string(videoSegments());
    b.image(video, "BatteryVideo Segment", menu::kSegmentFull, {0.22f, -0.2f}, {0.16f, 0.22f});
    // Both captions move slightly nearer to the viewer so that they draw over the button's face,
    // and turn dark to be readable on it.
    for (GameObject* caption : {&play, &reward}) {
        caption->transform().setLocalPosition(caption->transform().localPosition() + engine::Vector3{0, 0, -0.01f});
        caption->getComponent<engine::UiText>()->color = {0.1f, 0.1f, 0.1f, 1};
    }
    menu.ReklamaPrzycisk = video;
}

}  // namespace

// Builds the main menu's parts at the camera position the panel table gives, and stores in the
// controller those it has to reach later. The other buttons act just through the message bound to
// their click.
void buildMainPanel(MenuBuild& b, Przycisk2& menu) {
    GameObject& p = b.panel("MainPanel", menu::panelOf(menu::Panel::Main).camera);
    b.image(p, "Logo", "Logo", {-4.2f, 2.6f}, {6, 3});
    menu.Info = b.text(p, "Info", kTitle, {0, 4.3f}, kTitleSize, 14, false);
    // The start and load buttons send the same message and differ in its argument alone: false
    // here, true for loading. The label gets the name TekstPrzycisku because the lookup below
    // searches for it and uses the result unchecked, so both names must change together.
    GameObject& start = b.button(p, "PrzyciskStartu", kStart, {4.6f, 3.0f}, kButton,
                                 b.toMenu(msg::kZaladujPOZIOM1, false), "TekstPrzycisku");
    menu.PrzyciskStartu = start;
    menu.TekstPrzycisku = start.transform().findChild("TekstPrzycisku")->gameObject();
    menu.PrzyciskWczytywania =
        b.button(p, "PrzyciskWczytywania", kLoadGame, {4.6f, 2.0f}, kButton, b.toMenu(msg::kZaladujPOZIOM1, true));
    menu.PrzyciskStartuSamouczka = b.button(p, "PrzyciskStartuSamouczka", kTutorialStart, {4.6f, 1.0f}, kButton,
                                            b.toMenu(msg::kWlaczSamouczekPonownie));
    buildBattery(b, menu, p);
    menu.Pieniadze = b.text(p, "Pieniadze", kMoney, {-4.2f, 0.5f}, kBodySize, 6, false);
    menu.NajlepszyWynikWyswietlenie = b.text(p, "NajlepszyWynikWyswietlenie", kBestScore, {-4.2f, 0}, kBodySize, 6, false);
    // The first row has its columns at -4.9, 0 and 4.9. The wide support button in the second row
    // is centred at -2.45, midway between the first two columns, and the exit button stands under
    // the third.
    constexpr float kRowY = -2.9f, kRow2Y = -3.95f;
    b.button(p, "OpenShop", kUpgrades, {-4.9f, kRowY}, kButton, b.toMenu(msg::kOtworzZamknijSklep));
    b.button(p, "OpenSettings", kSettings, {0, kRowY}, kButton, b.toMenu(msg::kOtworzZamknijUstawienia));
    // One click sends two messages, one for the statistics panel and one for the online table it
    // shows.
    b.button(p, "OpenBestScores", kBestScores, {4.9f, kRowY}, kButton,
             b.both(b.toMenu(msg::kOtworzZamknijStatystyki), b.toMenu(online::kZaladujTOP)));
    // This message goes to the support object instead of the menu controller.
    b.button(p, "OpenSupport", kSupportTitle, {-2.45f, kRow2Y}, kWideButton,
             b.send(b.support, support::msg::kZapytanieSlij));
    b.button(p, "ZapytanieWyjdz", kExit, {4.9f, kRow2Y}, kButton, b.toMenu(msg::kZapytanieWyjdz));
    // The developer's hidden corner.
    GameObject& secret = b.button(p, "TAJNE", -1, {-7.6f, 4.5f}, {0.6f, 0.6f}, b.toMenu(msg::kTAJNE));
    // Zero alpha hides the picture while the button component stays in place. Without key focus,
    // keyboard navigation does not stop on something the player cannot see.
    secret.getComponent<engine::UiImage>()->color.a = 0;
    secret.getComponent<engine::UiButton>()->keyFocus = false;
    // The button's left edge is at -5.2 - 1.8 = -7.0, clear of the hidden corner, which ends at
    // -7.3.
    menu.bugReportButton = b.button(p, std::string(msg::kSaveBugReport), kSaveBugReportRow, {-5.2f, 4.5f}, {3.6f, 0.6f},
                                    b.toMenu(msg::kSaveBugReport));
}

// Builds the switches in the left column from a table, and the language choice and remaining
// actions in the right one. Nothing here reads the stored settings: each tick starts with the "ON"
// picture, and the controller gets a reference to it.
void buildSettingsPanel(MenuBuild& b, Przycisk2& menu) {
    GameObject& p = b.panel("SettingsPanel", menu::panelOf(menu::Panel::Settings).camera);
    b.text(p, "Settings Title", kSettings, {0, 4.3f}, kTitleSize, 14);
    // One on/off setting: the message its click sends, which also names the button, the tick's
    // object name, the label's language row, and the controller field that receives the tick.
    struct Switch {
        const char* operation;
        const char* icon;
        int row;
        engine::ObjectRef Przycisk2::*field;
    };
    // The order here is the order on screen, from y = 3.1 down to -1.9. The exit question must
    // stay first, because the loop gives index 0 the label name that WyjdzZapytaniePrzycisk is
    // looked up by.
    const std::array<Switch, 6> switches = {{
        {"ZmienUstawienieZapytaniaPrzedWyjsciem", "spriteRendererIkonkaZaznaczenia", kAskBeforeExit,
         &Przycisk2::spriteRendererIkonkaZaznaczenia},
        {"ZmienUstawienieDzwiekuWykrywacza", "spriteRendererIkonkaZaznaczeniaDZWIEK", kSounds,
         &Przycisk2::spriteRendererIkonkaZaznaczeniaDZWIEK},
        {"ZmienUstawienieWibracjiWykrywacza", "spriteRendererIkonkaZaznaczeniaWIBRACJE", kVibration,
         &Przycisk2::spriteRendererIkonkaZaznaczeniaWIBRACJE},
        {"ZmienUstawienieMinimapki", "spriteRendererIkonkaZaznaczeniaMinimapka", kMiniMap,
         &Przycisk2::spriteRendererIkonkaZaznaczeniaMinimapka},
        {"ZmienUstawienieJoySticka", "spriteRendererIkonkaZaznaczeniaJoyStick", kJoystick,
         &Przycisk2::spriteRendererIkonkaZaznaczeniaJoyStick},
        {"ZmienUstawienieAutomatycznegoSzukania", "spriteRendererIkonkaZaznaczeniaAutomatyczneSzukanie",
         kAutomaticSearch, &Przycisk2::spriteRendererIkonkaZaznaczeniaAutomatyczneSzukanie},
    }};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const Switch& s = switches[i];
        float y = 3.1f - float(i) * 1.0f;
        GameObject& button =
            b.button(p, s.operation, s.row, {-3.6f, y}, kWideButton, b.toMenu(s.operation),
                     i == 0 ? "WyjdzZapytaniePrzycisk" : std::string());
        if (i == 0) menu.WyjdzZapytaniePrzycisk = button.transform().findChild("WyjdzZapytaniePrzycisk")->gameObject();
        // The tick box switches as its label does.
        GameObject& tick = b.image(button, s.icon, "ON", {kWideButton.x / 2 + 0.55f, 0}, {0.8f, 0.8f});
        auto& box = tick.addComponent<engine::UiButton>();
        box.width = box.height = 0.8f;
        box.onClick = b.toMenu(s.operation);
        box.keyFocus = false;  // the label already takes the focus
        // Member access binds tighter than the pointer-to-member operator, so this assigns the
        // tick to the controller field that the table row names.
        menu.*s.field = tick;
    }
    b.text(p, "Language Label", kLanguage, {3.9f, 3.1f}, kBodySize, 5.5f);
    GameObject& list = b.scene.createObject("WyborJezykow", &p);
    list.transform().setLocalPosition({3.9f, 2.3f, -0.05f});
    auto& dropdown = list.addComponent<engine::UiDropdown>();
    // Options are added in column order, so the dropdown's index equals the language's column in
    // the table. Each column needs a name cell, as the result is dereferenced unchecked.
    for (int column = 0; column < kLanguageColumns; ++column)
        dropdown.options.emplace_back(*languageCell(column, kLanguageName));
    dropdown.width = 5.6f;
    dropdown.height = 0.75f;
    dropdown.fontSize = 0.28f;
    // The chosen index is not passed on with the message; WyborJezykow below gives the controller
    // the dropdown itself.
    dropdown.onValueChanged = [send = b.toMenu(msg::kZmienJezyk)](int) { send(); };
    menu.WyborJezykow = list;
    b.button(p, "ZmienJezykOLD", kLanguageName, {3.9f, 1.2f}, kButton, b.toMenu(msg::kZmienJezykOLD));
    b.button(p, "ZapytanieReset", kReset, {3.9f, 0.1f}, kButton, b.toMenu(msg::kZapytanieReset));
    // Sends the same message as the main panel's tutorial button, but is kept in a field of its
    // own.
    menu.tutorialAgainButton = b.button(p, "WlaczSamouczekPonownie", kTutorialStart, {3.9f, -0.9f}, kButton,
                                        b.toMenu(msg::kWlaczSamouczekPonownie));
    b.button(p, "URL3", kOtherGames, {3.9f, -1.9f}, kButton, b.toMenu(msg::kURL3));
    b.button(p, "URL", kTitle, {3.9f, -2.9f}, kButton, b.toMenu(msg::kURL));
    // Closing sends the same message as the main panel's OpenSettings button, so that one
    // operation serves both directions.
    b.button(p, "CloseSettings", kReturn, {0, -4.1f}, kButton, b.toMenu(msg::kOtworzZamknijUstawienia));
}

}  // namespace zorvik::menuscene
