#pragma once
// Keeps the round camera over the detector, turned with it, at its own depth. The camera's full
// behaviour (screen fit, background) replaces this once the movement code takes the camera.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class KameraZaWykrywaczem : public engine::BehaviourOf<KameraZaWykrywaczem> {
public:
    engine::ObjectRef wykrywacz;  // "Zorvik STEROWANIE"

    void start() override;
    void lateUpdate() override;
};

}  // namespace zorvik
