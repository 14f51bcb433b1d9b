#pragma once
// The round camera rides on the detector and turns with it, so the detector always faces up. While
// the exit question is up it stays where it was: the question is asked over the round.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "game/shared/AfterUpdateOrder.hpp"

namespace zorvik {

class ObslugaKamery : public engine::BehaviourOf<ObslugaKamery> {
public:
    engine::ObjectRef wykrywacz;
    engine::ObjectRef lopata;  // the shovel: its depth is the round's mode
    void lateUpdate() override;
    int lateUpdateOrder() const override { return afterUpdate::kCameraFollow; }
};

}  // namespace zorvik
