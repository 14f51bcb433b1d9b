#include "app/WindowRun.hpp"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/AdSimulationSettings.hpp"
#include "app/GameHost.hpp"
#include "app/record/RunPlatform.hpp"
#include "app/record/SessionHeader.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/sdl/SdlWindowPlatform.hpp"

namespace zorvik::app {
namespace {

// The session's recording in the data folder, written anew every time the game starts.
constexpr const char* kSessionFileName = "session.zs";
// The frame length a window's recording names in its header; every frame is written out anyway.
constexpr double kWindowFrameSeconds = 1.0 / 60;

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
    // Every session is written down, so that a bug report (F12) can play it again.
    RunPlatform run(platform, false, startup);
    const std::string file = line.record.value_or(startup.dataDir + "/" + kSessionFileName);
    if (auto problem = run.record(file, sessionStart(line, platform, *startup.settings, startup.seed, kWindowFrameSeconds)))
        engine::Log::warning("This session is not recorded: " + *problem);
    GameHost host(run.platform(), *startup.settings, game, startup.assetDir);
    std::optional<std::string> scene = host.startScene(line);
    if (!scene) return 2;
    engine::Engine& engine = host.engine();
    if (game.keyTouches) platform.setKeyTouches(engine::KeyTouches(game.keyTouches(engine)));
    engine.startWith(*scene);
    const auto began = std::chrono::steady_clock::now();
    long frames = 0;
    for (; !engine.quitRequested(); ++frames) engine.step();
    run.finish();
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
