/*
 * Compares each binding's touch point now with the one from the previous call and emits the
 * difference as pointer events; addGamepadKeys must fill the held set before update for the pad to
 * count.
 */
#include "engine/input/KeyTouches.hpp"

#include <algorithm>

namespace engine {

std::vector<PointerEvent> KeyTouches::update(const std::set<std::string>& held, ScreenSize screen) {
    std::vector<PointerEvent> events;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const KeyTouch& b = bindings_[i];
        bool pressed = std::any_of(b.keys.begin(), b.keys.end(), [&](const std::string& k) { return held.count(k) > 0; });
        std::optional<Vector2> at;
        // A held key whose function returns nothing counts as released, so its touch lifts.
        if (pressed) at = b.drag ? b.drag(screen, held) : b.point ? b.point(screen) : std::nullopt;
        std::optional<Vector2>& was = down_[i];
        // Up reuses the last point, as there is no current one.
        if (was && !at) events.push_back({PointerEvent::Kind::Up, b.fingerId, *was});
        else if (!was && at) events.push_back({PointerEvent::Kind::Down, b.fingerId, *at});
        else if (was && at && !(*was == *at)) events.push_back({PointerEvent::Kind::Move, b.fingerId, *at});
        was = at;
    }
    return events;
}

void addGamepadKeys(std::set<std::string>& held, Vector2 stick, bool aHeld) {
    constexpr float kPushed = 0.5f;
    // Diagonals hold two keys: (0.6, 0.7) gives StickUp and StickRight, while exactly 0.5 gives
    // none.
    if (stick.y > kPushed) held.insert(kStickUp);
    if (stick.y < -kPushed) held.insert(kStickDown);
    if (stick.x < -kPushed) held.insert(kStickLeft);
    if (stick.x > kPushed) held.insert(kStickRight);
    if (aHeld) held.insert(kPadA);
}

}  // namespace engine
