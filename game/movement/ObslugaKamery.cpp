/*
 * Copies the detector's x, y and rotation to the camera after the updates, leaving the camera's
 * own depth unchanged.
 */
#include "game/movement/ObslugaKamery.hpp"

#include "game/shared/RoundMode.hpp"

namespace zorvik {

void ObslugaKamery::lateUpdate() {
    engine::GameObject* d = wykrywacz.get();
    if (!d) return;
    // Without a shovel the camera keeps following.
    if (const engine::GameObject* shovel = lopata.get(); shovel && mode::of(*shovel) == mode::kExitQuestion) return;
    engine::Vector3 p = d->transform().position();
    transform().setPosition({p.x, p.y, transform().position().z});
    transform().setRotation(d->transform().rotation());
}

}  // namespace zorvik
