#include "app/GameHost.hpp"

namespace zorvik::app {

GameHost::GameHost(engine::Platform& platform, engine::StoredSettings& settings, const GameDefinition& game)
    : game_(game),
      resources_(platform.renderDevice(), platform.audioDevice(), ZORVIK_ASSET_DIR),
      engine_(platform, settings, resources_) {
    game_.registerScenes(engine_);
}

std::variant<std::string, SceneError> GameHost::startScene(const CommandLine& line) const {
    std::string name = line.scene.value_or(game_.firstScene);
    if (engine_.hasScene(name)) return name;
    return SceneError{"no scene named \"" + name + "\"" + (line.scene ? " (--scene)" : "")};
}

}  // namespace zorvik::app
