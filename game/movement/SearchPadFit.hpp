#pragma once
// Keeps the search pad's picture inside the search area (the bottom-right fifth of the width), so
// every part of it that a finger can press swings the detector: on a narrow screen the fifth is
// barely wider than the pad, and the pad moves toward the corner to stay in it.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Platform.hpp"

namespace zorvik {

class SearchPadFit : public engine::BehaviourOf<SearchPadFit> {
public:
    // The pad's place from the bottom-right corner, screen units (a 40th of the shorter side).
    float preferredX = -6.5f;
    float y = 8.8f;
    float shortSideUnits = 40;

    void start() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
    engine::ScreenSize fitted_;
};

}  // namespace zorvik
