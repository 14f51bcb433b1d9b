#pragma once
// Makes a control pulse: it shrinks to `minSkala` step by step and grows back, for as long as the
// behaviour is enabled; disabled and enabled again, it goes on where it stopped.
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class AnimacjaPrzycisku : public engine::BehaviourOf<AnimacjaPrzycisku> {
public:
    engine::ObjectRef tenPrzycisk;  // the object that pulses; its own object when unset (a template's copy)
    // The higher, the fewer steps to a half pulse (101 - speedDo100); above 100 counts as 100.
    std::int32_t speedDo100 = 85;
    float minSkala = 0.9f;  // the scale at the bottom of the pulse

    void awake() override;
    void onEnable() override;

private:
    engine::Routine pulse();
    void step();

    std::int32_t i = 0;             // steps taken in this half of the pulse
    std::int32_t iloscOperacji = 1;  // steps a half
    float silaOperacji = 0;         // scale change a step; its sign is the direction
};

}  // namespace zorvik
