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
};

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
