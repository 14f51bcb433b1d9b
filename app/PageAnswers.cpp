/*
 * Answers the page's question "scene" with a scene dump to which it adds the screen size and
 * screen positions, matching objects to the dump's records by counting.
 */
#include "app/PageAnswers.hpp"

#include <nlohmann/json.hpp>

#include "app/script/SceneDump.hpp"
#include "app/script/ScreenPoint.hpp"
#include "engine/runtime/Engine.hpp"

namespace zorvik::app {
namespace {

std::string sceneWithScreenPoints(engine::Engine& engine) {
    const engine::Scene& scene = engine.scene();
    nlohmann::ordered_json dump = dumpScene(scene);
    const engine::ScreenSize size = engine.platform().screenSize();
    dump["screenSize"] = {size.width, size.height};
    // The dump lists the objects in the scene's order, leaving out the destroyed ones.
    std::size_t at = 0;
    for (const auto& o : scene.objects()) {
        if (o->destroyed()) continue;
        // The index moves on for inactive objects too, since they have records: with the second of
        // three objects destroyed, the third gets record 1.
        nlohmann::ordered_json& record = dump["objects"][at++];
        if (!o->activeInHierarchy()) continue;
        const auto point = screenPoint(*o, size);
        // Flips y to count from the top: at height 1280, a point at 1000 becomes 280.
        if (const auto* p = std::get_if<engine::Vector2>(&point)) record["screen"] = {p->x, size.height - p->y};
    }
    return dump.dump();
}

}  // namespace

std::string pageAnswer(engine::Engine& engine, const std::string& question) {
    if (question == "scene") return sceneWithScreenPoints(engine);
    return {};
}

}  // namespace zorvik::app
