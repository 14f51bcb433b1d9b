#include "game/scenes/Scenes.hpp"

#include "engine/demo/DemoScene.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/scenes/BootScene.hpp"
#include "game/scenes/KoniecGryScene.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/scenes/Poziom1Scene.hpp"
#include "game/scenes/Poziom1Tutorial.hpp"
#include "game/scenes/RoundTemplates.hpp"
#include "game/effects/SaveNotice.hpp"

namespace zorvik {
namespace {

// Every scene of the game tells the player when saving fails.
engine::SceneBuilder withSaveNotice(void (*build)(engine::Scene&)) {
    return [build](engine::Scene& scene) {
        build(scene);
        addSaveNotice(scene);
    };
}

}  // namespace

void registerScenes(engine::Engine& engine) {
    registerRoundTemplates(engine);
    registerTutorialTemplates(engine);
    registerMenuTemplates(engine);
    engine.registerScene(std::string(kBootScene), withSaveNotice(buildBootScene));
    engine.registerScene(std::string(kMenuScene), withSaveNotice(buildMenuScene));
    // The engine's own check scene stays reachable with --scene "Engine Demo".
    engine::registerDemoScene(engine);
    engine.registerScene(std::string(kRoundScene), withSaveNotice(buildPoziom1));
    engine.registerScene(std::string(kGameOverScene), withSaveNotice(buildGameOverScene));
}

}  // namespace zorvik
