#pragma once
// The game's scenes by name, and the templates they share.
namespace engine {
class Engine;
}

namespace zorvik {

// The game starts in the boot scene, which picks the first language and hands over to the menu.
extern const char* const kFirstScene;

void registerScenes(engine::Engine& engine);

}  // namespace zorvik
