#include "app/WindowRun.hpp"

#include <stdexcept>

#include "app/AdSimulationSettings.hpp"
#include "app/GameHost.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/sdl/SdlWindowPlatform.hpp"

namespace zorvik::app {
namespace {

engine::WindowOptions windowOptions(const CommandLine& line) {
    engine::WindowOptions options;
    if (line.screen) options.size = {line.screen->width, line.screen->height};
    options.device = deviceOverrides(line);
    return options;
}

int runOn(engine::SdlWindowPlatform& platform, const CommandLine& line, Startup& startup,
          const GameDefinition& game) {
    GameHost host(platform, *startup.settings, game);
    std::optional<std::string> scene = host.startScene(line);
    if (!scene) return 2;
    engine::Engine& engine = host.engine();
    if (game.keyTouches) platform.setKeyTouches(engine::KeyTouches(game.keyTouches(engine)));
    engine.startWith(*scene);
    while (!engine.quitRequested()) engine.step();
    startup.settings->save();
    return 0;
}

}  // namespace

int runWindow(const CommandLine& line, Startup& startup, const GameDefinition& game) {
    std::unique_ptr<engine::SdlWindowPlatform> platform;
    try {
        platform = std::make_unique<engine::SdlWindowPlatform>(*startup.files, windowOptions(line),
                                                               adSimulation(buildSettings(), ZORVIK_ASSET_DIR));
    } catch (const std::runtime_error& e) {
        engine::Log::error(std::string("No window could be opened: ") + e.what() +
                           ". Run with --headless to play without a window.");
        return 1;
    }
    return runOn(*platform, line, startup, game);
}

}  // namespace zorvik::app
