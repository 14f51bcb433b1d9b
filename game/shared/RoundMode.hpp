#pragma once
// The round's mode lives in the depth of the shovel "Lopata": other behaviours read that depth
// and compare it with these exact values. Negative depths put the shovel in front of the field.
#include "engine/core/GameObject.hpp"

namespace zorvik::mode {

inline constexpr float kSearching = 9.0f;      // the detector in hand, the shovel hidden
inline constexpr float kShovel = -9.0f;        // the shovel in hand
inline constexpr float kDigging = -9.1f;       // the first 0.95 s of a dig
inline constexpr float kInventory = 10.0f;     // the inventory and pause screen is up
inline constexpr float kPassing = 11.0f;       // a find on show, or the screen laid out / cleared
inline constexpr float kExitQuestion = 12.0f;  // the exit question is up
inline constexpr float kRoundOver = 13.0f;     // the end-of-round screen is up
inline constexpr float kHolePressed = 14.0f;   // a hole is being pressed

inline float of(const engine::GameObject& shovel) { return shovel.transform().position().z; }

inline void set(engine::GameObject& shovel, float mode) {
    engine::Vector3 p = shovel.transform().position();
    shovel.transform().setPosition({p.x, p.y, mode});
}

// The round's time runs only while the field is in play.
inline bool timeRuns(float m) { return m == kSearching || m == kShovel || m == kDigging; }
inline bool shovelInHand(float m) { return m == kShovel || m == kDigging; }

// Walking, turning and swinging act only with the detector in hand.
inline bool detectorInHand(const engine::ObjectRef& shovel) {
    const engine::GameObject* o = shovel.get();
    return o && of(*o) == kSearching;
}

}  // namespace zorvik::mode
