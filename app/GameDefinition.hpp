#pragma once
// What the driver needs from the game itself; main.cpp fills it in, tests give their own scenes.
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace zorvik::app {

struct GameDefinition {
    std::function<void(engine::Engine&)> registerScenes;
    // The scene a run starts in unless --scene names another.
    std::string firstScene;
    // Whether a network request is in flight; while one is, a headless run keeps its clock from
    // running ahead of the wall clock. Empty: the game makes no requests.
    std::function<bool(engine::Engine&)> networkPending;
};

}  // namespace zorvik::app
