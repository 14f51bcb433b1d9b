#include "game/languages/PrzetwornikPolecen.hpp"

#include "engine/core/GameObject.hpp"
#include "game/languages/ObslugaJezykow.hpp"

namespace zorvik {

const engine::MessageTable& PrzetwornikPolecen::messages() const {
    static const engine::MessageTable table =
        engine::MessageTable{}.on("WyslijZmienJezykMessage", &PrzetwornikPolecen::WyslijZmienJezykMessage);
    return table;
}

void PrzetwornikPolecen::WyslijZmienJezykMessage() {
    for (engine::GameObject* element : findAllWithTag("TEXT"))
        if (auto* texts = element->getComponent<ObslugaJezykow>()) texts->ZmienJezykMessage("");
}

}  // namespace zorvik
