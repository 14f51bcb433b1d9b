#pragma once
// The keyboard on a desktop: arrows or WASD walk and turn, Space holds the search area, E presses
// the shovel button; with the shovel in hand the arrows (or a gamepad's stick) drag it, and Space
// (or the gamepad's A) puts a find on show away. Each key holds a touch where a finger would be,
// so the touch rules apply.
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/KeyTouches.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace zorvik {

using ScreenPointOf = std::function<std::optional<engine::Vector2>(const engine::GameObject&)>;

std::vector<engine::KeyTouch> desktopKeyTouches(engine::Engine& engine, ScreenPointOf screenPointOf);

}  // namespace zorvik
