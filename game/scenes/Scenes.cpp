#include "game/scenes/Scenes.hpp"

#include "engine/core/Engine.hpp"
#include "engine/demo/DemoScene.hpp"
#include "game/scenes/BootScene.hpp"
#include "game/scenes/KoniecGryScene.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/scenes/Poziom1Scene.hpp"
#include "game/scenes/Poziom1Tutorial.hpp"
#include "game/scenes/RoundTemplates.hpp"

namespace zorvik {

const char* const kFirstScene = kBootScene;

void registerScenes(engine::Engine& engine) {
    registerRoundTemplates(engine);
    registerTutorialTemplates(engine);
    registerMenuTemplates(engine);
    engine.registerScene(kBootScene, buildBootScene);
    engine.registerScene(kMenuScene, buildMenuStartowe);
    // The engine's own check scene stays reachable with --scene "Engine Demo".
    engine::registerDemoScene(engine);
    engine.registerScene(kRoundScene, buildPoziom1);
    engine.registerScene(kGameOverScene, buildKoniecGry);
}

}  // namespace zorvik
