/*
 * Plays a run without a window: runHeadless() creates the platform, and runOn() wraps it in a
 * RunPlatform, builds the engine on that, and lets a ScriptRunner drive the frames. The order of
 * the locals in runOn() carries their lifetimes, since later ones use earlier ones and are
 * destroyed ahead of them. Its early returns come before play starts, so they skip finish() and
 * save(); after play both are called, whether or not the script held.
 */
#include "app/HeadlessRun.hpp"

#include <filesystem>
#include <stdexcept>

#include "app/AdSimulationSettings.hpp"
#include "app/GameHost.hpp"
#include "app/Printable.hpp"
#include "app/record/ReplaySetup.hpp"
#include "app/record/RunPlatform.hpp"
#include "app/record/SessionHeader.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/services/Services.hpp"

namespace zorvik::app {
namespace {

engine::HeadlessOptions platformOptions(const CommandLine& line) {
    engine::HeadlessOptions options;
    // A screen that was not given leaves the default size of HeadlessOptions in place.
    if (line.screen) options.screen = {line.screen->width, line.screen->height};
    options.frameDelta = line.dt.value_or(kDefaultFrameSeconds);
    options.device = deviceOverrides(line);
    return options;
}

// Without a script the run lasts kUnscriptedSeconds, turned into frames by the runner. quit()
// comes before one last frame, so that the engine still has a frame in which to meet it. No script
// line can fail here, so the outcome is the default one.
RunOutcome play(ScriptRunner& runner, engine::HeadlessPlatform& platform, const Script* script) {
    if (script) return runner.run(*script);
    runner.runFrames(int(runner.framesFor(kUnscriptedSeconds)));
    platform.quit();
    runner.runFrames(1);
    return {};
}

// A picture of every Nth frame, into the bug report's folder or the data folder.
void picturesFor(const CommandLine& line, const Startup& startup, ScriptRunner& runner) {
    if (!line.screenshotEvery) return;
    std::string folder = line.replay ? *line.replay + "/" + kReportPictures : startup.dataDir;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    runner.setPictureEvery(*line.screenshotEvery, folder);
}

int runOn(engine::HeadlessPlatform& platform, const CommandLine& line, Startup& startup, const Script* script,
          const engine::Log::Capture& log, const GameDefinition& game) {
    std::optional<RecordingRequest> recording;
    if (line.record)
        recording = RecordingRequest{*line.record, sessionStart(line, platform, *startup.settings, startup.seed, platform.frameDelta())};
    // script is null in an unscripted run, so it is tested before replaysNetwork() reads it.
    RunPlatform run(platform, script && replaysNetwork(*script), startup, recording);
    if (run.recordingProblem()) {
        engine::Log::error("--record: " + *run.recordingProblem());
        return 2;
    }
    // The engine is built on the RunPlatform's platform, while the runner below is given the
    // headless one itself.
    GameHost host(run.platform(), *startup.settings, game, startup.assetDir);
    std::optional<std::string> scene = host.startScene(line);
    if (!scene) return 2;
    engine::Engine& engine = host.engine();
    if (game.keyTouches) platform.setKeyTouches(engine::KeyTouches(game.keyTouches(engine)));
    // Score requests and the support server's transfers run against the wall clock.
    std::function<bool()> pending = [&platform] {
        engine::Services& s = platform.services();
        return s.http().pending() || s.ftp().busy();
    };
    // Both versions of pending hold references into this call, so they must not be used after
    // runOn() returns.
    if (game.networkPending) pending = [&] { return game.networkPending(engine); };
    double dt = platform.frameDelta();
    ScriptRunner runner(engine, platform, log, *scene, dt, FramePacer(dt, pending));
    if (ReplayPlatform* replay = run.replay()) runner.setReplayNetwork(replay->http, replay->ftp);
    picturesFor(line, startup, runner);
    // This recording is the recorder and hides the request of the same name above. The lambda
    // copies the pointer, because the variable ends with this if.
    if (RecordingPlatform* recording = run.recording())
        runner.onDirectLine([recording](const std::string& source) { recording->scriptLine(source); });
    RunOutcome outcome = play(runner, platform, script);
    run.finish();
    startup.settings->save();
    if (outcome.status == 2)
        engine::Log::error("Script " + printable(line.script.value_or("")) + " not run, " + printable(outcome.message));
    else if (outcome.status != 0)
        engine::Log::error("Script " + printable(line.script.value_or("")) + ", " + printable(outcome.message));
    return outcome.status;
}

}  // namespace

int runHeadless(const CommandLine& line, Startup& startup, const Script* script, const engine::Log::Capture& log,
                const GameDefinition& game) {
    // Declared outside the try so that it outlives the block. Only the construction is guarded: a
    // runtime_error thrown during play goes on to the caller instead of being reported as a failed
    // start.
    std::unique_ptr<engine::HeadlessPlatform> platform;
    try {
        platform = std::make_unique<engine::HeadlessPlatform>(*startup.files, platformOptions(line),
                                                              adSimulation(buildSettings(), startup.assetDir));
    } catch (const std::runtime_error& e) {
        engine::Log::error(std::string("The headless platform could not start: ") + e.what());
        return 1;
    }
    return runOn(*platform, line, startup, script, log, game);
}

}  // namespace zorvik::app
