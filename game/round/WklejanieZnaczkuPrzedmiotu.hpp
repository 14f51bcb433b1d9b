#pragma once
// The minimap's hole marks: one mark per dug hole, placed by the round.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class WklejanieZnaczkuPrzedmiotu : public engine::BehaviourOf<WklejanieZnaczkuPrzedmiotu> {
public:
    const engine::GameObject* ZnaczekWykopanegoPrzedmiotu = nullptr;  // mark template
    engine::ObjectRef ZnaczkiWykopanychPrzedmiotow;                    // parent of every mark

    const engine::MessageTable& messages() const override;
    // A mark at `p`, local to the marks' parent.
    void WklejZnaczekPrzedmiotu(engine::Vector3 p);
};

}  // namespace zorvik
