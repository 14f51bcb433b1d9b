#pragma once
// The round camera rides on the detector and turns with it, so the detector always faces up.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "game/shared/AfterUpdateOrder.hpp"

namespace zorvik {

class ObslugaKamery : public engine::BehaviourOf<ObslugaKamery> {
public:
    engine::ObjectRef wykrywacz;
    void lateUpdate() override;
    int lateUpdateOrder() const override { return afterUpdate::kCameraFollow; }
};

}  // namespace zorvik
