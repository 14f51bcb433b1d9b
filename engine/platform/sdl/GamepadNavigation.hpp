#pragma once
// A gamepad's buttons as the keys of the focus and the back key: the d-pad moves, A presses,
// B goes back. A button counts once, in the frame it goes down.
#include "engine/core/Platform.hpp"
#include "engine/platform/sdl/GamepadState.hpp"

namespace engine {

void addGamepadNavigation(const GamepadState& before, const GamepadState& now, PlatformEvents& out);

}  // namespace engine
