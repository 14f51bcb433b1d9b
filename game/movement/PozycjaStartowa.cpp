/*
 * Recomputes the position from the reference on each late update, so offsets never add up; depth
 * stays.
 */
#include "game/movement/PozycjaStartowa.hpp"

namespace zorvik {

void PozycjaStartowa::lateUpdate() {
    engine::GameObject* ref = ObjektOdniesienia.get();
    if (!ref) return;
    engine::Vector3 r = ref->transform().position();
    transform().setPosition({r.x + PozycjonowanieX, r.y + PozycjonowanieY, transform().position().z});
}

}  // namespace zorvik
