#include "game/menu/inventory/USTAWPRZYCISKSPRZEDAZY.hpp"

#include "engine/core/GameObject.hpp"

namespace zorvik {

const engine::MessageTable& USTAWPRZYCISKSPRZEDAZY::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}
        .on("Ustaw", &USTAWPRZYCISKSPRZEDAZY::Ustaw)
        .on("Sprzedaj", &USTAWPRZYCISKSPRZEDAZY::Sprzedaj);
    return table;
}

void USTAWPRZYCISKSPRZEDAZY::Ustaw(std::string nazwa) { nazwaPrzedmiotu = std::move(nazwa); }

void USTAWPRZYCISKSPRZEDAZY::Sprzedaj() {
    if (nazwaPrzedmiotu.empty()) return;
    // A sold-out picture is gone: the name must not reach another picture of the same name later.
    engine::GameObject* picture = find(nazwaPrzedmiotu);
    nazwaPrzedmiotu.clear();
    if (picture) sendMessage(*picture, "Sprzedaj", false);
}

}  // namespace zorvik
