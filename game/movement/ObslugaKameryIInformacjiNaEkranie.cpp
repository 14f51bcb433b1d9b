#include "game/movement/ObslugaKameryIInformacjiNaEkranie.hpp"

namespace zorvik {
namespace {

// The detector sits this far below the centre of the view.
constexpr float kViewAboveDetector = 10.2f;

}  // namespace

void ObslugaKameryIInformacjiNaEkranie::lateUpdate() {
    engine::GameObject* d = wykrywacz.get();
    if (!d) return;
    engine::Vector3 p = d->transform().position();
    if (engine::GameObject* o = Objekt1.get()) o->transform().setPosition(p + engine::Vector3{Pozycjonowanie1.x, Pozycjonowanie1.y, 0});
    if (engine::GameObject* o = Objekt3.get()) o->transform().setPosition(p + engine::Vector3{Pozycjonowanie3.x, Pozycjonowanie3.y, 0});
    transform().setPosition({p.x, p.y + kViewAboveDetector, transform().position().z});
}

}  // namespace zorvik
