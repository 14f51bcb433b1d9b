/*
 * Compares two gamepad states and adds a navigation key or the back key for buttons newly held;
 * what is already in the events stays.
 */
#include "engine/platform/sdl/GamepadNavigation.hpp"

#include <array>
#include <utility>

namespace engine {

void addGamepadNavigation(const GamepadState& before, const GamepadState& now, PlatformEvents& out) {
    if (!now.connected) return;
    // A pad absent before counts as holding nothing, so a button already down when it connects is
    // reported once.
    auto wentDown = [&](GamepadButton b) { return now.held(b) && !(before.connected && before.held(b)); };
    constexpr std::array<std::pair<GamepadButton, NavigationKey>, 5> kKeys = {{
        {GamepadButton::DpadUp, NavigationKey::Up},
        {GamepadButton::DpadDown, NavigationKey::Down},
        {GamepadButton::DpadLeft, NavigationKey::Left},
        {GamepadButton::DpadRight, NavigationKey::Right},
        {GamepadButton::South, NavigationKey::Press},
    }};
    for (auto [button, key] : kKeys)
        if (wentDown(button)) out.navigation.push_back(key);
    if (wentDown(GamepadButton::East)) out.backKey = true;
}

}  // namespace engine
