#pragma once
// The first round's tutorial in "POZIOM1": its texts and the marks over the touch regions, and
// the behaviour on the round camera that shows them.
namespace engine {
class Engine;
class GameObject;
class Resources;
}  // namespace engine

namespace zorvik {

void registerTutorialTemplates(engine::Engine& engine);
void addTutorial(engine::Resources& resources, engine::GameObject& camera, engine::GameObject& detector,
                 engine::GameObject& shovel);

}  // namespace zorvik
