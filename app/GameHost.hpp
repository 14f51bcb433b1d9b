#pragma once
// The engine of one run on a platform: resources from the asset folder, the store, and
// the game's scenes registered.
#include <optional>
#include <string>

#include "app/CommandLine.hpp"
#include "app/GameDefinition.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/runtime/Engine.hpp"

namespace zorvik::app {

class GameHost {
public:
    GameHost(engine::Platform& platform, engine::StoredSettings& settings, const GameDefinition& game,
             const std::string& assetDir);

    engine::Engine& engine() { return engine_; }
    // --scene when given, else the game's first scene; nothing, and the reason on stderr, when the
    // game has no such scene.
    std::optional<std::string> startScene(const CommandLine& line) const;

private:
    const GameDefinition& game_;
    engine::Resources resources_;
    engine::Engine engine_;
};

}  // namespace zorvik::app
