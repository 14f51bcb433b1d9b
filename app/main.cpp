// zorvik: the game in a window, or headless for scripts and tests (see app/Program.hpp).
#include "app/Program.hpp"
#include "app/script/ScreenPoint.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/movement/DesktopKeys.hpp"
#include "game/scenes/Scenes.hpp"

namespace {

// screenPoint answers with a variant; whatever it holds other than a Vector2 becomes an empty
// optional here.
std::optional<engine::Vector2> onScreen(engine::Engine& engine, const engine::GameObject& object) {
    auto point = zorvik::app::screenPoint(object, engine.platform().screenSize());
    if (auto* p = std::get_if<engine::Vector2>(&point)) return *p;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    zorvik::app::GameDefinition game{zorvik::registerScenes, std::string(zorvik::kFirstScene), {}, {}};
    // In a window this runs once the session's engine exists. The inner lambda keeps a reference
    // to that engine, so the key touches built from it must not outlive it.
    game.keyTouches = [](engine::Engine& engine) {
        return zorvik::desktopKeyTouches(engine, [&engine](const engine::GameObject& o) { return onScreen(engine, o); });
    };
    return zorvik::app::runProgram({argv + 1, argv + argc}, game);
}
