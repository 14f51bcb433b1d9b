/*
 * Relays one message to the ObslugaJezykow of each tagged element found, skipping those without
 * that component. The language itself is not passed on: each element reads the stored column, so
 * the new choice must be stored before this message is sent.
 */
#include "game/languages/PrzetwornikPolecen.hpp"

#include "engine/core/GameObject.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/languages/ObslugaJezykow.hpp"

namespace zorvik {

const engine::MessageTable& PrzetwornikPolecen::messages() const {
    static const engine::MessageTable table =
        engine::MessageTable{}.on(languages::kWyslijZmienJezykMessage, &PrzetwornikPolecen::WyslijZmienJezykMessage);
    return table;
}

void PrzetwornikPolecen::WyslijZmienJezykMessage() {
    for (engine::GameObject* element : findAllWithTag(languages::kTextTag))
        if (auto* texts = element->getComponent<ObslugaJezykow>()) texts->ZmienJezykMessage("");
}

}  // namespace zorvik
