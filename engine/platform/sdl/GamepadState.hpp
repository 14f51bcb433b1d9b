#pragma once
// What a gamepad shows this frame, for code that must not see SDL (the movement stick reads it).
#include <array>

#include "engine/core/Math.hpp"

namespace engine {

enum class GamepadButton { South, East, West, North, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

struct GamepadState {
    bool connected = false;
    // Left stick, each axis in [-1, 1], y up; small drift around the centre reads as 0.
    Vector2 leftStick;
    std::array<bool, std::size_t(GamepadButton::Count)> buttons{};

    bool held(GamepadButton button) const { return buttons[std::size_t(button)]; }
};

}  // namespace engine
