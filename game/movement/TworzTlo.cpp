/*
 * Answers the message `kB` by laying `iloscY` rows of `iloscX` copies of the template tile, going
 * right and down from its position. The copies become children of the object found under
 * `kTloGry`, and without that object or the template nothing is created.
 */
#include "game/movement/TworzTlo.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/movement/MovementNames.hpp"

namespace zorvik {

const engine::MessageTable& TworzTlo::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}.on(movement::kB, &TworzTlo::B);
    return table;
}

void TworzTlo::B() {
    tlo = find(movement::kTloGry);
    engine::GameObject* tile = objekt.get();
    if (!tile || !tlo) return;
    engine::Vector3 start = tile->transform().position();
    float y = start.y;
    bool mirrorRow = true;
    int k = 0;
    for (int row = 0; row < iloscY; ++row) {
        float x = start.x;
        bool mirrorColumn = false;
        for (int column = 0; column < iloscX; ++column) {
            // Advanced before placing, so the first copy stands one step right of the template:
            // from x 0 with a step of 10, the columns land at 10, 20 and 30.
            x += OdstepX;
            engine::GameObject& copy = instantiate(*tile, {x, y, start.z}, engine::Quaternion::identity());
            copy.transform().setParent(&tlo->transform());
            if (auto* sprite = copy.getComponent<engine::SpriteRenderer>()) {
                // Rows start flipped and columns unflipped; each flag then alternates.
                sprite->flipY = mirrorRow;
                sprite->flipX = mirrorColumn;
            }
            copy.setName("BACKGROUND (" + std::to_string(++k) + ")");
            mirrorColumn = !mirrorColumn;
        }
        y -= OdstepY;
        mirrorRow = !mirrorRow;
    }
}

}  // namespace zorvik
