#pragma once
// The boot scene: picks the first language and hands over to the menu.
#include "game/shared/SceneNames.hpp"

namespace engine {
class Scene;
}

namespace zorvik {

void buildBootScene(engine::Scene& scene);

// The ad banner's object, kept across scenes; a copy of it switches itself off.
void addAdObject(engine::Scene& scene);

}  // namespace zorvik
