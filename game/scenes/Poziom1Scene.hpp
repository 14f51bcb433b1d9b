#pragma once
// The round scene "POZIOM1": the field, the detector and its head, the shovel that runs the
// round, the buried finds, the exit panel, the overlay canvas, the minimap and the controls.
#include "game/shared/SceneNames.hpp"

namespace engine {
class Scene;
}

namespace zorvik {

void buildPoziom1(engine::Scene& scene);

}  // namespace zorvik
