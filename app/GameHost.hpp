#pragma once
// The engine of one run on a platform: resources from the build's asset folder, the store, and
// the game's scenes registered.
#include <string>
#include <variant>

#include "app/CommandLine.hpp"
#include "app/GameDefinition.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"

namespace zorvik::app {

struct SceneError {
    std::string message;
};

class GameHost {
public:
    GameHost(engine::Platform& platform, engine::StoredSettings& settings, const GameDefinition& game);

    engine::Engine& engine() { return engine_; }
    // --scene when given, else the game's first scene; refused when the game has no such scene.
    std::variant<std::string, SceneError> startScene(const CommandLine& line) const;

private:
    const GameDefinition& game_;
    engine::Resources resources_;
    engine::Engine engine_;
};

}  // namespace zorvik::app
