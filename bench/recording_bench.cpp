// What writing a session down costs: a round frame's update with a finger dragging across the
// search area every frame, as a player swinging the detector does, and with it held still, each
// bare and recorded; and the
// size a five-minute round at 60 frames a second makes of a recording, with a window's uneven
// frame lengths (the bench's own counter, "KB_5min").
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/record/RecordingPlatform.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/FrameTime.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/storage/StoredKeys.hpp"

namespace {

namespace fs = std::filesystem;

fs::path benchDir() {
    fs::path dir = fs::temp_directory_path() / "zorvik-recording-bench";
    fs::create_directories(dir);
    return dir;
}

struct DraggedRound {
    explicit DraggedRound(bool recorded)
        : platform(files, {.screen = {1280, 720}, .frameDelta = 1.0 / 60, .device = {}}) {
        fs::remove(benchDir() / "settings.json");
        engine::Random::seed(1684);
        settings.setInt(zorvik::kCzasTrwania, 5);
        settings.setString(zorvik::kPowitanie, "T");
        if (recorded) recording = std::make_unique<zorvik::app::RecordingPlatform>(platform, recordingFile().string(), start());
        engine = std::make_unique<engine::Engine>(recorded ? static_cast<engine::Platform&>(*recording) : platform,
                                                  settings, resources);
        zorvik::registerScenes(*engine);
        engine->startWith("POZIOM1");
        platform.pointerDown(0, 1100, 100);
    }

    static fs::path recordingFile() { return benchDir() / "session.zs"; }
    static zorvik::app::SessionStart start() { return {{"--seed", "1684"}, 1.0 / 60, {1280, 720}, "", ""}; }

    // The mouse sweeps over the search area, in whole pixels as a window gives them; the frame's
    // length wanders as a window's does.
    void frame(int n) {
        platform.pointerMove(0, std::round(1100 + 60 * std::sin(float(n) / 20)), std::round(100 + 30 * std::cos(float(n) / 15)));
        platform.setFrameDelta(engine::quantisedFrameSeconds(1.0 / 60 + 0.0015 * std::sin(float(n))));
        engine->update();
    }

    engine::PosixFileSystem files{benchDir().string()};
    engine::HeadlessPlatform platform;
    engine::StoredSettings settings{files, "settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), ZORVIK_ASSET_DIR};
    std::unique_ptr<zorvik::app::RecordingPlatform> recording;
    std::unique_ptr<engine::Engine> engine;
};

void roundUpdateDragged(benchmark::State& state) {
    DraggedRound round(state.range(0) == 1);
    int n = 0;
    for (auto _ : state) round.frame(n++);
}
BENCHMARK(roundUpdateDragged)->ArgName("recorded")->Arg(0)->Arg(1);

// The same round with the finger held still at a steady frame time: most frames of a session.
void roundUpdateHeld(benchmark::State& state) {
    DraggedRound round(state.range(0) == 1);
    for (auto _ : state) round.engine->update();
}
BENCHMARK(roundUpdateHeld)->ArgName("recorded")->Arg(0)->Arg(1);

void recordingOfFiveMinutes(benchmark::State& state) {
    for (auto _ : state) {
        DraggedRound round(true);
        for (int n = 0; n < 5 * 60 * 60; ++n) round.frame(n);
        round.recording->finish();
        state.counters["KB_5min"] = double(fs::file_size(DraggedRound::recordingFile())) / 1024;
    }
}
BENCHMARK(recordingOfFiveMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
