// Panels are regions of the one tall menu scene: opening one moves the camera there, closing it
// moves the camera back (menu/MenuPanelTable). Each toggle tests its flag, moves, and inverts the flag.
#include "engine/core/GameObject.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"

namespace zorvik {

using menu::Panel;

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

void Przycisk2::toggle(Panel which) {
    const menu::MenuPanel& panel = menu::panelOf(which);
    bool& open = this->*panel.flag;
    if (panel.opening == menu::Opening::Relative) {
        const engine::Vector2 by = menu::offsetFromParent(panel);
        moveCameraBy(open ? engine::Vector3{-by.x, -by.y, 0} : engine::Vector3{by.x, by.y, 0});
    } else {
        moveCamera(open ? menu::panelOf(panel.parent).camera.y : panel.camera.y);
    }
    open = !open;
    if (open) openedAt_[static_cast<std::size_t>(which)] = ++openings_;
}

void Przycisk2::OtworzZamknijUstawienia() { toggle(Panel::Settings); }
void Przycisk2::OtworzZamknijSklep() { toggle(Panel::Shop); }
void Przycisk2::OtworzZamknijWykrywaczeMetali() { toggle(Panel::Detectors); }
void Przycisk2::OtworzZamknijKody() { toggle(Panel::Codes); }
void Przycisk2::OtworzZamknijStatystyki() { toggle(Panel::BestScores); }
void Przycisk2::OtworzZamknijRejestracje() { toggle(Panel::Registration); }
void Przycisk2::OtworzZamknijWszystkieWyniki() { toggle(Panel::AllPlayers); }
void Przycisk2::ZapytanieReset() { toggle(Panel::ResetQuestion); }

}  // namespace zorvik
