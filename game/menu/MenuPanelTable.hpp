#pragma once
// The regions of the tall menu scene, one row each: where the camera shows it, the controller's
// flag that says it is open, the panel closing it returns to, and what the back key does in it.
// The toggles, the back key, the scene's layout and the screenshots all read this one table.
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/Math.hpp"
#include "game/shared/MenuPlaces.hpp"

namespace zorvik {
class Przycisk2;
}

namespace zorvik::menu {

// Absolute: opening moves the camera to the panel's place and closing to the parent's. Relative:
// opening moves the camera by the panel's offset from its parent, wherever the camera is, and
// closing moves it back (the settings opened over the shop return to the shop).
enum class Opening { Absolute, Relative };

// What the back key does while the panel is in view.
enum class Closing {
    Nothing,           // a screen that waits for its work (an upload, the loading, the shut-down)
    TellController,    // sends `close`, then `alsoClose`, to the menu's controller
    TellSupport,       // sends `close` to the support object
    PictureBack,       // the enlarged picture of the inventory goes back to the grid
};

struct MenuPanel {
    Panel panel;
    std::string_view name;  // as the screenshots name it
    engine::Vector2 camera;  // cameraOf(panel), from MenuPlaces.hpp
    // Set while the panel is open; none for a place the camera alone shows (then it is in view
    // while the camera stands there; a view beside the column, while the camera is on its side).
    bool Przycisk2::*flag;
    Panel parent;
    Opening opening;
    Closing closing;
    std::string_view close, alsoClose;
};

std::span<const MenuPanel> menuPanels();
const MenuPanel& panelOf(Panel panel);
// How far the panel lies from its parent.
engine::Vector2 offsetFromParent(const MenuPanel& panel);
// How many parents lie between the panel and the main menu, itself included (the main menu is 0).
int depthOf(const MenuPanel& panel);

}  // namespace zorvik::menu
