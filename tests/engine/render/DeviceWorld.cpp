/*
 * Starts a one-scene engine for the tests and plays a tap as a press and a release, each followed
 * by its own frame.
 */
#include "tests/engine/render/DeviceWorld.hpp"

namespace rendertest {

void DeviceWorld::start(engine::SceneBuilder build) {
    engine.registerScene("Test", std::move(build));
    engine.startWith("Test");
}

void DeviceWorld::tap(float x, float y) {
    platform.down(0, x, y);
    frames(1);
    platform.up(0, x, y);
    frames(1);
}

}  // namespace rendertest
