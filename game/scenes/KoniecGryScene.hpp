#pragma once
// The game-over scene "Koniec gry": the round's points, the best score, back to the menu, and
// the offer to rate the game.
#include "game/shared/SceneNames.hpp"

namespace engine {
class Scene;
}

namespace zorvik {

void buildGameOverScene(engine::Scene& scene);

}  // namespace zorvik
