// A gamepad's d-pad, A and B as the focus keys and the back key, each once as it goes down.
#include <gtest/gtest.h>

#include "engine/platform/sdl/GamepadNavigation.hpp"

using namespace engine;

namespace {

// The pad counts as connected even with no buttons held, so holding({}) is an idle pad, while a
// default GamepadState stands for an unplugged one.
GamepadState holding(std::initializer_list<GamepadButton> buttons) {
    GamepadState s;
    s.connected = true;
    for (GamepadButton b : buttons) s.buttons[std::size_t(b)] = true;
    return s;
}

}  // namespace

TEST(GamepadNavigation, ButtonsCountInTheFrameTheyGoDown) {
    struct Case {
        const char* name;
        GamepadState before, now;
        std::vector<NavigationKey> keys;
        bool back;
    };
    // A key comes from the change between the two states: up in both gives nothing, up only in the
    // second gives Up. A pad plugged in with A held therefore gives Press, as the state before had
    // no button down. Keys are compared in order, directions ahead of Press.
    const Case cases[] = {
        {"d-pad up", holding({}), holding({GamepadButton::DpadUp}), {NavigationKey::Up}, false},
        {"d-pad held", holding({GamepadButton::DpadUp}), holding({GamepadButton::DpadUp}), {}, false},
        {"right and A together", holding({}), holding({GamepadButton::DpadRight, GamepadButton::South}),
         {NavigationKey::Right, NavigationKey::Press}, false},
        {"down and left", holding({}), holding({GamepadButton::DpadDown, GamepadButton::DpadLeft}),
         {NavigationKey::Down, NavigationKey::Left}, false},
        {"B is the back key", holding({}), holding({GamepadButton::East}), {}, true},
        {"plugged in with A held", GamepadState{}, holding({GamepadButton::South}), {NavigationKey::Press}, false},
        {"unplugged", holding({}), GamepadState{}, {}, false},
        {"X and Y do nothing", holding({}), holding({GamepadButton::West, GamepadButton::North}), {}, false},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so keys from one row cannot reach the next.
        PlatformEvents out;
        addGamepadNavigation(c.before, c.now, out);
        EXPECT_EQ(out.navigation, c.keys) << c.name;
        EXPECT_EQ(out.backKey, c.back) << c.name;
    }
}
