/*
 * Snaps to the detector's position and rotation, with no smoothing, at start and on each late
 * update.
 */
#include "game/scenes/KameraZaWykrywaczem.hpp"

namespace zorvik {

void KameraZaWykrywaczem::start() { lateUpdate(); }

void KameraZaWykrywaczem::lateUpdate() {
    engine::GameObject* d = wykrywacz.get();
    // With no detector to follow, the camera stays where it last was.
    if (!d) return;
    engine::Vector3 at = d->transform().position();
    float depth = transform().position().z;
    transform().setPosition({at.x, at.y, depth});
    transform().setRotation(d->transform().rotation());
}

}  // namespace zorvik
