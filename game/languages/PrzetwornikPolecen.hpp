#pragma once
// The menu's relay: makes every active text element show its own row in the selected language.
#include "engine/core/Behaviour.hpp"

namespace zorvik {

class PrzetwornikPolecen : public engine::BehaviourOf<PrzetwornikPolecen> {
public:
    // Elements in hidden panels are not reached; they keep their text until their next message.
    void WyslijZmienJezykMessage();

    const engine::MessageTable& messages() const override;
};

}  // namespace zorvik
