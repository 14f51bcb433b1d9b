/*
 * Copies the detector's position and rotation but keeps its own depth; without a detector, nothing
 * moves.
 */
#include "game/movement/ObslugaKamery.hpp"

namespace zorvik {

void ObslugaKamery::lateUpdate() {
    engine::GameObject* d = wykrywacz.get();
    if (!d) return;
    engine::Vector3 p = d->transform().position();
    transform().setPosition({p.x, p.y, transform().position().z});
    transform().setRotation(d->transform().rotation());
}

}  // namespace zorvik
