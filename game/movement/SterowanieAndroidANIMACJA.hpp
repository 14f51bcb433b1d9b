#pragma once
// Swings the detector from side to side while the search is requested.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class SterowanieAndroidANIMACJA : public engine::BehaviourOf<SterowanieAndroidANIMACJA> {
public:
    // Degrees per second; the sign is the swing's direction (positive: counter-clockwise).
    float RotateSpeed = 90;
    // The swing request: the search area and walking with automatic searching set it.
    bool wykonuj = false;
    engine::ObjectRef Lopata;
    short Screenwidth = 0;
    short Screenheight = 0;

    void start() override;
    void update() override;
    // One step of the swing, kept between 315 (-45) and 42 degrees.
    void animacja();
};

}  // namespace zorvik
