// What writing a session down costs: a round frame's update with a finger dragging across the
// search area every frame, as a player swinging the detector does, and with it held still, each
// bare and recorded; and the size a five-minute round at 60 frames a second makes of a
// recording, with a window's uneven frame lengths (the bench's own counter, "KB_5min").
//
// Every measured frame is one of a round in play: a benchmark runs far more frames than a round
// lasts, so a fresh round takes over (untimed) long before the old one would end, and a bench
// whose round left play stops with an error rather than time the end-of-round screen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/record/RecordingPlatform.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/FrameTime.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/round/RoundNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/storage/StoredKeys.hpp"

namespace {

namespace fs = std::filesystem;

fs::path benchDir() {
    fs::path dir = fs::temp_directory_path() / "zorvik-recording-bench";
    fs::create_directories(dir);
    return dir;
}

// The bench's folder without the store a round before left in it.
std::string freshBenchDir() {
    fs::remove(benchDir() / "settings.json");
    return benchDir().string();
}

// The longest round there is; each measured stretch is five minutes of it.
constexpr int kRoundMinutes = 20;
constexpr int kFramesPerRound = 5 * 60 * 60;

struct DraggedRound {
    explicit DraggedRound(bool recorded)
        : platform(files, {.screen = {1280, 720}, .frameDelta = 1.0 / 60, .device = {}}) {
        engine::Random::seed(1684);
        settings.setInt(zorvik::kCzasTrwania, kRoundMinutes);
        settings.setString(zorvik::kPowitanie, "T");
        if (recorded) recording = std::make_unique<zorvik::app::RecordingPlatform>(platform, recordingFile().string(), start());
        engine = std::make_unique<engine::Engine>(recorded ? static_cast<engine::Platform&>(*recording) : platform,
                                                  settings, resources);
        zorvik::registerScenes(*engine);
        engine->startWith("POZIOM1");
        platform.pointerDown(0, 1100, 100);
    }

    // The detector in hand, the round's time running.
    bool inPlay() const {
        const engine::GameObject* shovel = engine->scene().find(zorvik::names::kLopata);
        return shovel && zorvik::mode::of(*shovel) == zorvik::mode::kSearching;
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

    engine::PosixFileSystem files{freshBenchDir()};
    engine::HeadlessPlatform platform;
    engine::StoredSettings settings{files, "settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), ZORVIK_ASSET_DIR};
    std::unique_ptr<zorvik::app::RecordingPlatform> recording;
    std::unique_ptr<engine::Engine> engine;
};

// Runs `step(round, n)` as the timed frames, in stretches of five minutes of a round in play.
template <class Step>
void inPlay(benchmark::State& state, Step step) {
    auto round = std::make_unique<DraggedRound>(state.range(0) == 1);
    int n = 0;
    for (auto _ : state) {
        step(*round, n);
        if (++n < kFramesPerRound) continue;
        if (round->recording) round->recording->flush();  // what the stretch left to write, timed
        state.PauseTiming();
        if (!round->inPlay()) state.SkipWithError("the round left play");
        round.reset();
        round = std::make_unique<DraggedRound>(state.range(0) == 1);
        n = 0;
        state.ResumeTiming();
    }
    if (!round->inPlay()) state.SkipWithError("the round left play");
}

void roundUpdateDragged(benchmark::State& state) {
    inPlay(state, [](DraggedRound& round, int n) { round.frame(n); });
}
BENCHMARK(roundUpdateDragged)->ArgName("recorded")->Arg(0)->Arg(1);
// The same with the recording's file thread counted in: the CPU time of the whole process.
BENCHMARK(roundUpdateDragged)->Name("roundUpdateDraggedAllThreads")->MeasureProcessCPUTime()->ArgName("recorded")->Arg(0)->Arg(1);

// The same round with the finger held still at a steady frame time: most frames of a session.
void roundUpdateHeld(benchmark::State& state) {
    inPlay(state, [](DraggedRound& round, int) { round.engine->update(); });
}
BENCHMARK(roundUpdateHeld)->ArgName("recorded")->Arg(0)->Arg(1);

void recordingOfFiveMinutes(benchmark::State& state) {
    for (auto _ : state) {
        DraggedRound round(true);
        for (int n = 0; n < kFramesPerRound; ++n) round.frame(n);
        if (!round.inPlay()) state.SkipWithError("the round left play");
        round.recording->finish();
        state.counters["KB_5min"] = double(fs::file_size(DraggedRound::recordingFile())) / 1024;
    }
}
BENCHMARK(recordingOfFiveMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
