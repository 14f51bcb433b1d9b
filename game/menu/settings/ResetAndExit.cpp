// The full reset, the tutorial again, leaving the app, the two links, the developer shortcut and
// the delayed pause switch.
#include <algorithm>

#include "engine/render/ui/UiButton.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/storage/GameDataReset.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

void Przycisk2::Reset(bool bezStartu) {
    resetAllGameData(settings());
    if (!bezStartu) startRoutine(StartUp());
}

void Przycisk2::WlaczSamouczekPonownie() {
    // Only while a round may start: otherwise it would start one on an empty battery.
    if (engine::GameObject* start = PrzyciskStartu.get())
        if (auto* button = start->getComponent<engine::UiButton>(); button && !button->interactable) return;
    settings().deleteKey(kPowitanie);
    ZaladujPOZIOM1(false);
}

void Przycisk2::ZapytanieWyjdz() {
    if (settings().getString(kWychodzenie) != "ON") {
        startExit();
        return;
    }
    toggle(menu::Panel::ExitQuestion);
}

void Przycisk2::Wyjdz() { startExit(); }

void Przycisk2::startExit() {
    if (exiting_) return;
    exiting_ = true;
    startRoutine(WyjdzCZ());
}

engine::Routine Przycisk2::WyjdzCZ() {
    moveCamera(menu::panelOf(menu::Panel::ShuttingDown).camera.y);
    settings().save();
    co_await engine::Wait{0.01f};
    stopAllRoutines();
    // The battery save runs with the app's quit.
    engine().requestQuit();
}

void Przycisk2::URL() {
    engine().services().openLink(buildSettings().makerWebAddress + "Aktualna-wersja-" + AktualnaWersja + ".htm");
}

void Przycisk2::URL3() { engine().services().openLink(buildSettings().makerGamesSearch); }

void Przycisk2::TAJNE() {
    const std::vector<std::string>& developers = buildSettings().developerDeviceIds;
    std::string device = engine().services().deviceId();
    if (device.empty() || std::find(developers.begin(), developers.end(), device) == developers.end()) return;
    settings().setInt(kCzasTrwania, 1);
    settings().setString(kPieniadze, "1000000000000000");
    AktualizacjaJezyka();
}

engine::Routine Przycisk2::UstawMozliweWykonaniePauzy(bool JAK) {
    co_await engine::Wait{0.04f};
    MozliweWykonaniePauzy = JAK;
}

}  // namespace zorvik
