#pragma once
// A dug hole: each press makes it fainter and smaller; the ninth fills it for 20 points.
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class ZakopywanieDolka : public engine::BehaviourOf<ZakopywanieDolka> {
public:
    engine::ObjectRef lopata;  // the shovel "Lopata": its depth is the round's mode
    std::int32_t postep = 0;   // presses taken so far
    bool lock = false;         // filled: no press counts any more
    float c = 0;               // seconds the current press has been held

    void start() override;
    void onPressDown() override;
    void onPressHold() override;
    void onPressUp() override;

private:
    bool pressesCount() const;
};

}  // namespace zorvik
