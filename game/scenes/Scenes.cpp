#include "game/scenes/Scenes.hpp"

#include "engine/demo/DemoScene.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/scenes/BootScene.hpp"
#include "game/scenes/KoniecGryScene.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/scenes/Poziom1Scene.hpp"
#include "game/scenes/Poziom1Tutorial.hpp"
#include "game/scenes/RoundTemplates.hpp"

namespace zorvik {

void registerScenes(engine::Engine& engine) {
    registerRoundTemplates(engine);
    registerTutorialTemplates(engine);
    registerMenuTemplates(engine);
    engine.registerScene(std::string(kBootScene), buildBootScene);
    engine.registerScene(std::string(kMenuScene), buildMenuScene);
    // The engine's own check scene stays reachable with --scene "Engine Demo".
    engine::registerDemoScene(engine);
    engine.registerScene(std::string(kRoundScene), buildPoziom1);
    engine.registerScene(std::string(kGameOverScene), buildGameOverScene);
}

}  // namespace zorvik
