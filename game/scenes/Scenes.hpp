#pragma once
// The game's scenes by name, and the templates they share.
#include <string_view>

#include "game/shared/SceneNames.hpp"

namespace engine {
class Engine;
}

namespace zorvik {

// The game starts in the boot scene, which picks the first language and hands over to the menu.
inline constexpr std::string_view kFirstScene = kBootScene;

void registerScenes(engine::Engine& engine);

}  // namespace zorvik
