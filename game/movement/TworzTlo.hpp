#pragma once
// Tiles a background from one template tile, neighbours mirrored so their edges meet.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class TworzTlo : public engine::BehaviourOf<TworzTlo> {
public:
    engine::ObjectRef objekt;  // the template tile; its position is the starting corner
    float OdstepX = 0, OdstepY = 0;
    int iloscX = 0, iloscY = 0;

    void B();

    const engine::MessageTable& messages() const override;

private:
    engine::ObjectRef tlo;
};

}  // namespace zorvik
