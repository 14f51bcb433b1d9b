#pragma once
// The detail view's sell button: the enlarged picture tells it its name, and a press sells one
// piece of that picture.
#include <string>

#include "engine/core/Behaviour.hpp"

namespace zorvik {

class USTAWPRZYCISKSPRZEDAZY : public engine::BehaviourOf<USTAWPRZYCISKSPRZEDAZY> {
public:
    std::string nazwaPrzedmiotu;  // the picture in the detail view

    const engine::MessageTable& messages() const override;
    void Ustaw(std::string nazwa);
    // Sends Sprzedaj(false) to the picture; nothing when none is in the detail view.
    void Sprzedaj();
};

}  // namespace zorvik
