#pragma once
// Spins its object about the world's vertical axis, 500 degrees a second: seen from above, a
// flat picture turns edge-on and back, like a coin spun on a table.
#include "engine/core/Behaviour.hpp"

namespace zorvik {

class c : public engine::BehaviourOf<c> {
public:
    void update() override;
};

}  // namespace zorvik
