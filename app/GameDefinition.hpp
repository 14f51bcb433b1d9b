#pragma once
// What the driver needs from the game itself; main.cpp fills it in, tests give their own scenes.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyTouches.hpp"

namespace engine {
class Engine;
}

namespace zorvik::app {

struct GameDefinition {
    std::function<void(engine::Engine&)> registerScenes;
    // The scene a run starts in unless --scene names another.
    std::string firstScene;
    // Whether a network request is in flight; while one is, a headless run keeps its clock from
    // running ahead of the wall clock. Empty: whether the platform's HTTP transfers are pending.
    std::function<bool(engine::Engine&)> networkPending;
    // Keys that hold touches in a window; empty: the keyboard holds none.
    std::function<std::vector<engine::KeyTouch>(engine::Engine&)> keyTouches;
};

}  // namespace zorvik::app
