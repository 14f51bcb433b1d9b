#pragma once
// The main menu "Menu Startowe": one tall scene whose panels the camera visits.
#include "game/shared/SceneNames.hpp"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace zorvik {

void buildMenuScene(engine::Scene& scene);
// The menu's notice templates (no video, consent window failed).
void registerMenuTemplates(engine::Engine& engine);

}  // namespace zorvik
