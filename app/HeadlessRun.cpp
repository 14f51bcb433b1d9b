#include "app/HeadlessRun.hpp"

#include <stdexcept>

#include "app/AdSimulationSettings.hpp"
#include "app/GameHost.hpp"
#include "app/Printable.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/services/Services.hpp"

namespace zorvik::app {
namespace {

engine::HeadlessOptions platformOptions(const CommandLine& line) {
    engine::HeadlessOptions options;
    if (line.screen) options.screen = {line.screen->width, line.screen->height};
    options.frameDelta = line.dt.value_or(kDefaultFrameSeconds);
    options.device = deviceOverrides(line);
    return options;
}

RunOutcome play(ScriptRunner& runner, engine::HeadlessPlatform& platform, const Script* script) {
    if (script) return runner.run(*script);
    runner.runFrames(int(runner.framesFor(kUnscriptedSeconds)));
    platform.quit();
    runner.runFrames(1);
    return {};
}

int runOn(engine::HeadlessPlatform& platform, const CommandLine& line, Startup& startup, const Script* script,
          const engine::Log::Capture& log, const GameDefinition& game) {
    GameHost host(platform, *startup.settings, game, startup.assetDir);
    std::optional<std::string> scene = host.startScene(line);
    if (!scene) return 2;
    engine::Engine& engine = host.engine();
    if (game.keyTouches) platform.setKeyTouches(engine::KeyTouches(game.keyTouches(engine)));
    // Score requests and the support server's transfers run against the wall clock.
    std::function<bool()> pending = [&platform] {
        engine::Services& s = platform.services();
        return s.http().pending() || s.ftp().busy();
    };
    if (game.networkPending) pending = [&] { return game.networkPending(engine); };
    double dt = platform.frameDelta();
    ScriptRunner runner(engine, platform, log, *scene, dt, FramePacer(dt, pending));
    RunOutcome outcome = play(runner, platform, script);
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
