#include "game/movement/DesktopKeys.hpp"

#include "engine/runtime/Engine.hpp"
#include "game/movement/MovementNames.hpp"

namespace zorvik {
namespace {

// Finger ids of the keys, clear of real fingers.
constexpr int kFirstKeyFinger = 100;

// Only the round walks by touch regions; elsewhere the same keys move the controls' focus.
bool inRound(const engine::Engine& engine) { return engine.hasScene() && engine.scene().name() == "POZIOM1"; }

// A point in the middle of a screen region, as a share of the width and height.
engine::KeyTouch at(engine::Engine& engine, std::vector<std::string> keys, int finger, float fx, float fy) {
    return {std::move(keys), finger, [&engine, fx, fy](engine::ScreenSize s) {
                if (!inRound(engine)) return std::optional<engine::Vector2>();
                return std::optional(engine::Vector2{float(s.width) * fx, float(s.height) * fy});
            }};
}

}  // namespace

std::vector<engine::KeyTouch> desktopKeyTouches(engine::Engine& engine, ScreenPointOf screenPointOf) {
    std::vector<engine::KeyTouch> keys = {
        at(engine, {"Up", "W"}, kFirstKeyFinger, 0.5f, 5.0f / 6),        // the top third walks forward
        at(engine, {"Down", "S"}, kFirstKeyFinger + 1, 0.5f, 1.0f / 6),  // the bottom middle walks back
        at(engine, {"Left", "A"}, kFirstKeyFinger + 2, 0.25f, 0.5f),     // the middle band turns
        at(engine, {"Right", "D"}, kFirstKeyFinger + 3, 0.75f, 0.5f),
        at(engine, {"Space"}, kFirstKeyFinger + 4, 0.9f, 1.0f / 6),      // the search area, bottom right
    };
    // The shovel button wherever the round put it; nothing outside the round.
    keys.push_back({{"E"}, kFirstKeyFinger + 5, [&engine, screenPointOf](engine::ScreenSize) {
                        engine::GameObject* button = engine.hasScene() ? engine.scene().find(movement::kShovelButton) : nullptr;
                        return button ? screenPointOf(*button) : std::nullopt;
                    }});
    return keys;
}

}  // namespace zorvik
