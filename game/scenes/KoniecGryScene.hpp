#pragma once
// The game-over scene "Koniec gry": the round's points, the best score, back to the menu, and
// the offer to rate the game.
namespace engine {
class Scene;
}

namespace zorvik {

inline constexpr const char* kGameOverScene = "Koniec gry";

void buildKoniecGry(engine::Scene& scene);

}  // namespace zorvik
