#pragma once
// The round keeps its mode in the shovel's depth; movement acts only with the detector in hand.
#include "engine/core/GameObject.hpp"

namespace zorvik {

inline constexpr float kModeSearching = 9;

inline bool detectorInHand(const engine::ObjectRef& lopata) {
    const engine::GameObject* o = lopata.get();
    return o && o->transform().position().z == kModeSearching;
}

}  // namespace zorvik
