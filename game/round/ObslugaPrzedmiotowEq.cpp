/*
 * Places itself at a random field point, then sounds whenever the detector head enters it and
 * reveals itself the first time.
 */
#include "game/round/ObslugaPrzedmiotowEq.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/round/RoundRules.hpp"
#include "game/round/RoundNames.hpp"

namespace zorvik {

void ObslugaPrzedmiotowEq::start() {
    engine::Vector2 at = randomFieldPoint();
    transform().setPosition({at.x, at.y, transform().position().z});
}

void ObslugaPrzedmiotowEq::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != movement::kDetectorHead) return;
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
    // The sound comes before this check, so later passes are still heard while the turn and the
    // move happen once.
    if (Wykryte != 0) return;
    engine::Quaternion r = transform().rotation();
    r.z = 0;
    transform().setRotation(r);
    engine::Vector3 p = transform().position();
    // The value serves as z here: 5 puts the object at z = 5.
    transform().setPosition({p.x, p.y, float(WartoscPrzedmiotu)});
    ++Wykryte;
}

}  // namespace zorvik
