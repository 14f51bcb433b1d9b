/*
 * Builds the engine of a run and registers the game's scenes in the constructor, so that
 * startScene() can check the wanted name against them. The GameDefinition is kept by reference and
 * must outlive the host.
 */
#include "app/GameHost.hpp"

#include <iostream>

#include "app/Printable.hpp"

namespace zorvik::app {

GameHost::GameHost(engine::Platform& platform, engine::StoredSettings& settings, const GameDefinition& game,
                   const std::string& assetDir)
    : game_(game),
      resources_(platform.renderDevice(), platform.audioDevice(), assetDir),
      engine_(platform, settings, resources_) {
    game_.registerScenes(engine_);
}

std::optional<std::string> GameHost::startScene(const CommandLine& line) const {
    // A wrong --scene is an error; it does not fall back to the first scene.
    std::string name = line.scene.value_or(game_.firstScene);
    if (engine_.hasScene(name)) return name;
    std::cerr << "zorvik: no scene named \"" << printable(name) << "\"" << (line.scene ? " (--scene)" : "") << "\n";
    return std::nullopt;
}

}  // namespace zorvik::app
