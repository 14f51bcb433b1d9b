#include "game/movement/DesktopKeys.hpp"

#include <algorithm>
#include <memory>

#include "engine/runtime/Engine.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/shared/RoundMode.hpp"

namespace zorvik {
namespace {

// Finger ids of the keys, clear of real fingers.
constexpr int kFirstKeyFinger = 100;
// A dragging key moves its finger this share of the screen's height a frame.
constexpr float kDragStep = 1.0f / 90;

// Only the round walks by touch regions; elsewhere the same keys move the controls' focus.
bool inRound(const engine::Engine& engine) { return engine.hasScene() && engine.scene().name() == "POZIOM1"; }

bool shovelInHand(const engine::Engine& engine) {
    const engine::GameObject* shovel = inRound(engine) ? engine.scene().find("Lopata") : nullptr;
    return shovel && mode::shovelInHand(mode::of(*shovel));
}

// A point in the middle of a screen region, as a share of the width and height; with the shovel in
// hand the walking keys drag it instead.
engine::KeyTouch at(engine::Engine& engine, std::vector<std::string> keys, int finger, float fx, float fy) {
    return {std::move(keys), finger, [&engine, fx, fy](engine::ScreenSize s) {
                if (!inRound(engine) || shovelInHand(engine)) return std::optional<engine::Vector2>();
                return std::optional(engine::Vector2{float(s.width) * fx, float(s.height) * fy});
            }};
}

bool any(const std::set<std::string>& held, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return held.count(k) > 0; });
}

// With the shovel in hand the walking keys and the gamepad's stick drag a finger over the screen,
// as a first touch would: it starts where the shovel then stands over the detector's head, and
// goes on from where it was while the shovel stays in hand.
engine::KeyTouch shovelDrag(engine::Engine& engine, ScreenPointOf screenPointOf, int finger) {
    auto last = std::make_shared<std::optional<engine::Vector2>>();
    return {{"Up", "W", "Down", "S", "Left", "A", "Right", "D", engine::kStickUp, engine::kStickDown,
             engine::kStickLeft, engine::kStickRight},
            finger, nullptr, [&engine, screenPointOf, last](engine::ScreenSize s, const std::set<std::string>& held) {
                if (!shovelInHand(engine)) {
                    last->reset();
                    return std::optional<engine::Vector2>();
                }
                if (!*last) {
                    engine::GameObject* head = engine.scene().find(movement::kDetectorHead);
                    std::optional<engine::Vector2> over = head ? screenPointOf(*head) : std::nullopt;
                    engine::Vector2 centre{float(s.width) / 2, float(s.height) / 2};
                    engine::Vector2 p = over.value_or(centre);
                    // The shovel stands a little right of and above the finger.
                    *last = engine::Vector2{p.x - float(s.width / 30), p.y - float(s.height / 8)};
                }
                const float step = float(s.height) * kDragStep;
                engine::Vector2 p = **last;
                if (any(held, {"Up", "W", engine::kStickUp})) p.y += step;
                if (any(held, {"Down", "S", engine::kStickDown})) p.y -= step;
                if (any(held, {"Left", "A", engine::kStickLeft})) p.x -= step;
                if (any(held, {"Right", "D", engine::kStickRight})) p.x += step;
                p = {std::clamp(p.x, 0.0f, float(s.width - 1)), std::clamp(p.y, 0.0f, float(s.height - 1))};
                *last = p;
                return std::optional(p);
            }};
}

}  // namespace

std::vector<engine::KeyTouch> desktopKeyTouches(engine::Engine& engine, ScreenPointOf screenPointOf) {
    std::vector<engine::KeyTouch> keys = {
        at(engine, {"Up", "W"}, kFirstKeyFinger, 0.5f, 5.0f / 6),        // the top third walks forward
        at(engine, {"Down", "S"}, kFirstKeyFinger + 1, 0.5f, 1.0f / 6),  // the bottom middle walks back
        at(engine, {"Left", "A"}, kFirstKeyFinger + 2, 0.25f, 0.5f),     // the middle band turns
        at(engine, {"Right", "D"}, kFirstKeyFinger + 3, 0.75f, 0.5f),
        // The search area, bottom right; a touch there also puts a find on show away.
        at(engine, {"Space", engine::kPadA}, kFirstKeyFinger + 4, 0.9f, 1.0f / 6),
    };
    // The shovel button wherever the round put it; nothing outside the round.
    keys.push_back({{"E"}, kFirstKeyFinger + 5, [&engine, screenPointOf](engine::ScreenSize) {
                        engine::GameObject* button = engine.hasScene() ? engine.scene().find(movement::kShovelButton) : nullptr;
                        return button ? screenPointOf(*button) : std::nullopt;
                    }});
    keys.push_back(shovelDrag(engine, screenPointOf, kFirstKeyFinger + 6));
    return keys;
}

}  // namespace zorvik
