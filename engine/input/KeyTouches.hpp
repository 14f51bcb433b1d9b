#pragma once
// Keys that stand in for fingers: while a key is held, a touch is held at its point of the screen,
// so every rule written for touches holds for the keyboard too.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Platform.hpp"

namespace engine {

struct KeyTouch {
    std::vector<std::string> keys;  // key names as the platform gives them ("Up", "W", "Space")
    int fingerId;                   // kept clear of real fingers (100 and up)
    // Where the touch is held, pixels from the bottom-left corner; nothing: the key does nothing now.
    std::function<std::optional<Vector2>(ScreenSize)> point;
    // Instead of `point`, when set: where the touch is held given every key held now, for a touch
    // that the keys drag over the screen.
    std::function<std::optional<Vector2>(ScreenSize, const std::set<std::string>& held)> drag = {};
};

// A gamepad as keys of its own: the left stick pushed past half way holds "StickUp", "StickDown",
// "StickLeft" or "StickRight", and the A button "PadA".
inline constexpr const char* kStickUp = "StickUp";
inline constexpr const char* kStickDown = "StickDown";
inline constexpr const char* kStickLeft = "StickLeft";
inline constexpr const char* kStickRight = "StickRight";
inline constexpr const char* kPadA = "PadA";
void addGamepadKeys(std::set<std::string>& held, Vector2 stick, bool aHeld);

class KeyTouches {
public:
    explicit KeyTouches(std::vector<KeyTouch> bindings) : bindings_(std::move(bindings)) {}

    // The pointer events of this frame for the keys held now: down when a key goes down, moves
    // when its point moves, up when it is let go.
    std::vector<PointerEvent> update(const std::set<std::string>& held, ScreenSize screen);

private:
    std::vector<KeyTouch> bindings_;
    std::vector<std::optional<Vector2>> down_ = std::vector<std::optional<Vector2>>(bindings_.size());
};

}  // namespace engine
