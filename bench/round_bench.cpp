// One frame of a round at detection level 10: the scene's 80 finds and 1,000 extra ones, the
// detector walking and swinging over the field, drawn off-screen. Detections (a reading, a
// beep) happen as the head meets finds. The update and the drawing are also measured apart, the
// drawing at the default headless size, where the ground fills the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/storage/StoredKeys.hpp"

namespace {

std::string benchDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "zorvik-round-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct Round {
    explicit Round(int detectionLevel, engine::ScreenSize screen = {320, 180})
        : platform(files, {.screen = screen, .frameDelta = 1.0 / 60, .device = {}}) {
        std::filesystem::remove(std::filesystem::path(benchDataDir()) / "round-bench-settings.json");
        engine::Random::seed(1684);
        settings.setInt(zorvik::kWykrywanie, detectionLevel);
        // Minutes: long enough that no run of a bench reaches the round's end.
        settings.setInt(zorvik::kCzasTrwania, 1000);
        settings.setString(zorvik::kDzwiekWykrywacza, "ON");
        settings.setString(zorvik::kMinimapka, "ON");
        settings.setString(zorvik::kPowitanie, "T");
        zorvik::registerScenes(engine);
        engine.startWith("POZIOM1");
        // Every batch of extra finds is in: one batch a frame.
        for (int i = 0; i < detectionLevel * 10 + 2; ++i) engine.step();
        detector = engine.scene().find("Zorvik STEROWANIE");
    }

    // Walks up the field at 3 units a second, swinging 6 units to either side.
    void moveDetector(int frame) {
        float t = float(frame) / 60;
        detector->transform().setPosition({100 + 6 * std::sin(t * 4), std::fmod(t * 3, 700.0f) - 300, 0});
    }

    engine::PosixFileSystem files{benchDataDir()};
    engine::HeadlessPlatform platform;
    engine::StoredSettings settings{files, "round-bench-settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), ZORVIK_ASSET_DIR};
    engine::Engine engine{platform, settings, resources};
    engine::GameObject* detector = nullptr;
};

// A bench that ran so long that the round ended measured another scene.
void checkStillInRound(benchmark::State& state, const Round& round) {
    if (round.engine.scene().name() != "POZIOM1") state.SkipWithError("the round ended before the bench did");
}

void roundFrame(benchmark::State& state) {
    Round round(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        round.moveDetector(frame++);
        round.engine.step();
    }
    checkStillInRound(state, round);
    state.counters["objects"] = double(round.engine.scene().objects().size());
}
// The frame without its drawing: input, starts, contacts, presses, updates, routines. Also as
// the field grows: detection levels 21, 42 and 105 give 2x, 4x and 10x the objects of level 10.
// Its cost should grow no faster than the object count (the fitted complexity is printed).
void roundUpdate(benchmark::State& state) {
    Round round(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        round.moveDetector(frame++);
        round.engine.update();
    }
    checkStillInRound(state, round);
    const auto objects = round.engine.scene().objects().size();
    state.counters["objects"] = double(objects);
    state.SetComplexityN(std::int64_t(objects));
}
// The drawing alone, of one 1280x720 frame in software, ground included.
void roundDraw(benchmark::State& state) {
    Round round(int(state.range(0)), {1280, 720});
    round.moveDetector(0);
    round.engine.update();
    for (auto _ : state) round.engine.draw();
}
// The same with the view turned 20 degrees, as it mostly is in play: the ground is drawn turned.
void roundDrawTurned(benchmark::State& state) {
    Round round(int(state.range(0)), {1280, 720});
    round.moveDetector(0);
    round.detector->transform().setLocalEulerAngles({0, 0, 20});
    round.engine.update();
    for (auto _ : state) round.engine.draw();
}
BENCHMARK(roundDrawTurned)->Arg(10)->Unit(benchmark::kMicrosecond);
// The scene's own finds only, and detection level 10 (1,000 extra finds).
BENCHMARK(roundFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(roundUpdate)
    ->Arg(0)
    ->Arg(10)
    ->Arg(21)
    ->Arg(42)
    ->Arg(105)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(roundDraw)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
