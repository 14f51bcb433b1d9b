#pragma once
// Where an object shows on the screen, in pixels from the bottom-left corner: a widget on a
// screen canvas at its canvas position, anything else through the scene's main camera.
#include <string>
#include <variant>

#include "engine/core/Math.hpp"
#include "engine/core/Platform.hpp"

namespace engine {
class GameObject;
}

namespace zorvik::app {

// The pixel, or why there is none (no camera to look through).
std::variant<engine::Vector2, std::string> screenPoint(const engine::GameObject& object, engine::ScreenSize screen);

}  // namespace zorvik::app
