#include "app/WindowRun.hpp"

#include <chrono>
#include <cstdio>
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

// One line at the end of a run: whether the window kept up with its display, and the figure the
// window benchmark reads.
void logFrameRate(long frames, std::chrono::steady_clock::duration spent) {
    const double seconds = std::chrono::duration<double>(spent).count();
    char line[96];
    std::snprintf(line, sizeof line, "Window: %ld frames in %.1f s, %.1f frames/s", frames, seconds,
                  seconds > 0 ? double(frames) / seconds : 0.0);
    engine::Log::info(line);
}

int runOn(engine::SdlWindowPlatform& platform, const CommandLine& line, Startup& startup,
          const GameDefinition& game) {
    GameHost host(platform, *startup.settings, game, startup.assetDir);
    std::optional<std::string> scene = host.startScene(line);
    if (!scene) return 2;
    engine::Engine& engine = host.engine();
    if (game.keyTouches) platform.setKeyTouches(engine::KeyTouches(game.keyTouches(engine)));
    engine.startWith(*scene);
    const auto began = std::chrono::steady_clock::now();
    long frames = 0;
    for (; !engine.quitRequested(); ++frames) engine.step();
    startup.settings->save();
    logFrameRate(frames, std::chrono::steady_clock::now() - began);
    return 0;
}

}  // namespace

int runWindow(const CommandLine& line, Startup& startup, const GameDefinition& game) {
    std::unique_ptr<engine::SdlWindowPlatform> platform;
    try {
        platform = std::make_unique<engine::SdlWindowPlatform>(*startup.files, windowOptions(line),
                                                               adSimulation(buildSettings(), startup.assetDir));
    } catch (const std::runtime_error& e) {
        engine::Log::error(std::string("No window could be opened: ") + e.what() +
                           ". Run with --headless to play without a window.");
        return 1;
    }
    return runOn(*platform, line, startup, game);
}

}  // namespace zorvik::app
