#pragma once
// A buried object that is never dug: the first time the head passes over it, it turns upright
// and moves to its own depth (for instance in front of the ground, to be seen); it sounds each time.
#include <cstdint>

#include "engine/core/Behaviour.hpp"

namespace zorvik {

class ObslugaPrzedmiotowEq : public engine::BehaviourOf<ObslugaPrzedmiotowEq> {
public:
    std::int32_t WartoscPrzedmiotu = 0;  // the depth it takes when first detected
    std::int32_t Wykryte = 0;            // how many times it was first detected: 0, then 1

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace zorvik
