#pragma once
// What a running window game tells the page that asks (engine/platform/sdl/PageQueries.hpp):
//   "scene"   the scene as `dump scene` writes it, each active object with the pixel it shows at
//             ("screen": [x, y] from the top-left corner, absent without a camera) and the
//             screen's size ("screenSize": [width, height]), so that a test can touch it.
// Any other question gets an empty answer.
#include <string>

namespace engine {
class Engine;
}

namespace zorvik::app {

std::string pageAnswer(engine::Engine& engine, const std::string& question);

}  // namespace zorvik::app
