#pragma once
// The game's scenes by name, and the templates they share.
namespace engine {
class Engine;
}

namespace zorvik {

void registerScenes(engine::Engine& engine);

}  // namespace zorvik
