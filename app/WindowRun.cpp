#include "app/WindowRun.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/AdSimulationSettings.hpp"
#include "app/GameHost.hpp"
#include "app/PageAnswers.hpp"
#include "app/record/RunPlatform.hpp"
#include "app/record/SessionHeader.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/sdl/FrameLoop.hpp"
#include "engine/platform/sdl/PageQueries.hpp"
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
    // 600 frames in 10 seconds are logged as 60.0 frames/s; a run of zero length gives 0.0 instead
    // of dividing by zero.
    std::snprintf(line, sizeof line, "Window: %ld frames in %.1f s, %.1f frames/s", frames, seconds,
                  seconds > 0 ? double(frames) / seconds : 0.0);
    engine::Log::info(line);
}

// Everything the frames use; in a browser it outlives runWindow (see FrameLoop.hpp).
struct WindowSession {
    WindowSession(std::unique_ptr<engine::SdlWindowPlatform> p, Startup s, const GameDefinition& g, const CommandLine& line)
        : startup(std::move(s)),
          platform(std::move(p)),
          game(g),
          run(*platform, false, startup, recordingOf(line)),
          host(run.platform(), *startup.settings, game, startup.assetDir) {
        if (run.recordingProblem()) engine::Log::warning("This session is not recorded: " + *run.recordingProblem());
    }
    // Every session is written down, so that a bug report (F12) can play it again.
    RecordingRequest recordingOf(const CommandLine& line) {
        return {line.record.value_or(startup.dataDir + "/" + kSessionFileName),
                sessionStart(line, *platform, *startup.settings, startup.seed, kWindowFrameSeconds)};
    }
    // Declared first so it goes last: the platform holds its files.
    Startup startup;
    std::unique_ptr<engine::SdlWindowPlatform> platform;
    GameDefinition game;
    RunPlatform run;
    GameHost host;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    long frames = 0;
};

int runOn(std::unique_ptr<engine::SdlWindowPlatform> platform, const CommandLine& line, Startup& startup,
          const GameDefinition& game) {
    auto session = std::make_shared<WindowSession>(std::move(platform), std::move(startup), game, line);
    std::optional<std::string> scene = session->host.startScene(line);
    if (!scene) return 2;
    engine::Engine& engine = session->host.engine();
    if (game.keyTouches) session->platform->setKeyTouches(engine::KeyTouches(game.keyTouches(engine)));
    engine.startWith(*scene);
    engine::answerPageQueries([session](const std::string& question) {
        return pageAnswer(session->host.engine(), question);
    });
    engine::runFrames(
        [session] {
            if (session->host.engine().quitRequested()) return false;
            session->host.engine().step();
            ++session->frames;
            return true;
        },
        [session] {
            session->run.finish();
            session->startup.settings->save();
            logFrameRate(session->frames, std::chrono::steady_clock::now() - session->began);
        });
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
    return runOn(std::move(platform), line, startup, game);
}

}  // namespace zorvik::app
