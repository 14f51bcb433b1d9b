/*
 * Checks the back key every frame and hands a press to the Przycisk2 on the same object, if it has
 * one.
 */
#include "game/menu/MenuBackKey.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "game/menu/Przycisk2.hpp"

namespace zorvik {

void MenuBackKey::update() {
    if (!input().backKeyDown()) return;
    if (auto* menu = gameObject().getComponent<Przycisk2>()) menu->closePanelInView();
}

}  // namespace zorvik
