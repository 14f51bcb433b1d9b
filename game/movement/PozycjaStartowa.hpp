#pragma once
// Keeps its object at a fixed offset from a reference object ("Pozycja Startowa").
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "game/shared/AfterUpdateOrder.hpp"

namespace zorvik {

class PozycjaStartowa : public engine::BehaviourOf<PozycjaStartowa> {
public:
    engine::ObjectRef ObjektOdniesienia;
    float PozycjonowanieX = 0, PozycjonowanieY = 0;
    void lateUpdate() override;
    int lateUpdateOrder() const override { return afterUpdate::kStartOffsets; }
};

}  // namespace zorvik
