#include "game/scenes/Scenes.hpp"

#include "engine/core/Engine.hpp"
#include "game/scenes/KoniecGryScene.hpp"
#include "game/scenes/Poziom1Scene.hpp"
#include "game/scenes/RoundTemplates.hpp"

namespace zorvik {

void registerScenes(engine::Engine& engine) {
    registerRoundTemplates(engine);
    engine.registerScene(kRoundScene, buildPoziom1);
    engine.registerScene(kGameOverScene, buildKoniecGry);
}

}  // namespace zorvik
