// Panels are regions of the one tall menu scene: opening one moves the camera there, closing it
// moves the camera back. Each toggle tests its flag, moves, and inverts the flag.
#include "engine/core/GameObject.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/Przycisk2.hpp"

namespace zorvik {

using namespace menu::panel;

void Przycisk2::moveCamera(float y) {
    if (engine::GameObject* camera = kamera.get()) {
        engine::Vector3 at = camera->transform().position();
        at.y = y;
        camera->transform().setPosition(at);
    }
}

void Przycisk2::moveCameraBy(engine::Vector3 by) {
    if (engine::GameObject* camera = kamera.get())
        camera->transform().setPosition(camera->transform().position() + by);
}

void Przycisk2::togglePanel(bool& flag, float open, float closed) {
    moveCamera(flag ? closed : open);
    flag = !flag;
}

// A relative panel opened from another panel returns to that one when closed.
void Przycisk2::toggleRelative(bool& flag, float step) {
    moveCameraBy({0, flag ? step : -step, 0});
    flag = !flag;
}

void Przycisk2::OtworzZamknijUstawienia() {
    toggleRelative(Uotwarte, kSettingsStep);
    if (Uotwarte) settingsOverShop_ = Sotwarte;
}

void Przycisk2::OtworzZamknijSklep() {
    toggleRelative(Sotwarte, kShopStep);
    if (Sotwarte) settingsOverShop_ = false;
}
void Przycisk2::OtworzZamknijWykrywaczeMetali() { togglePanel(Wotwarte, kDetectors, kShop); }
void Przycisk2::OtworzZamknijKody() { togglePanel(Kotwarte, kCodes, kShop); }
void Przycisk2::OtworzZamknijStatystyki() { togglePanel(StatOtwarte, kBestScores, kMain); }
void Przycisk2::OtworzZamknijRejestracje() { togglePanel(RejestrOtwarte, kRegistration, kBestScores); }
void Przycisk2::OtworzZamknijWszystkieWyniki() { togglePanel(WszystkieWynikiOtwarte, kAllPlayers, kBestScores); }
void Przycisk2::ZapytanieReset() { toggleRelative(Rpotwierdzenie, kResetStep); }

}  // namespace zorvik
