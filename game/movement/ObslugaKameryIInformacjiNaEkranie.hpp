#pragma once
// A camera that follows the detector without turning and carries two screen objects along.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "game/shared/AfterUpdateOrder.hpp"

namespace zorvik {

class ObslugaKameryIInformacjiNaEkranie : public engine::BehaviourOf<ObslugaKameryIInformacjiNaEkranie> {
public:
    engine::ObjectRef wykrywacz;
    engine::ObjectRef Objekt1, Objekt3;
    engine::Vector2 Pozycjonowanie1, Pozycjonowanie3;  // offsets from the detector, world units
    void lateUpdate() override;
    int lateUpdateOrder() const override { return afterUpdate::kCameraFollow; }
};

}  // namespace zorvik
