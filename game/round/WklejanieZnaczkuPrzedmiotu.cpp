/*
 * Places one mark on the minimap for each message received, made from the template and hung under
 * the common parent; without a template it does nothing.
 */
#include "game/round/WklejanieZnaczkuPrzedmiotu.hpp"
#include "game/round/RoundNames.hpp"

namespace zorvik {

const engine::MessageTable& WklejanieZnaczkuPrzedmiotu::messages() const {
    static const engine::MessageTable table =
        engine::MessageTable{}.on(std::string(names::kWklejZnaczekPrzedmiotu), &WklejanieZnaczkuPrzedmiotu::WklejZnaczekPrzedmiotu);
    return table;
}

void WklejanieZnaczkuPrzedmiotu::WklejZnaczekPrzedmiotu(engine::Vector3 p) {
    if (!ZnaczekWykopanegoPrzedmiotu) return;
    engine::GameObject& mark = instantiate(*ZnaczekWykopanegoPrzedmiotu, {0, 0, 0}, engine::Quaternion::identity());
    if (engine::GameObject* parent = ZnaczkiWykopanychPrzedmiotow.get())
        mark.transform().setParent(&parent->transform(), true);
    // The local place is set after the parent, so that `p` counts from the parent and not from the
    // world.
    mark.transform().setLocalPosition(p);
    mark.transform().setLocalRotation(engine::Quaternion::identity());
}

}  // namespace zorvik
