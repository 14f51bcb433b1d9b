#pragma once
// The main menu "Menu Startowe": one tall scene whose panels the camera visits.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace zorvik {

inline constexpr const char* kMenuScene = "Menu Startowe";

void buildMenuStartowe(engine::Scene& scene);
// The menu's notice templates (no video, consent window failed).
void registerMenuTemplates(engine::Engine& engine);

}  // namespace zorvik
