// One physics step of a round-sized field: 1,080 resting circles and a moving head sweeping over
// them, as the detector's swing does. The step's cost should follow the shapes near the head, not
// the size of the field.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace {

std::string benchDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "zorvik-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// `count` buried objects spread over a square of `side` units, and the detector head above them.
struct Field {
    Field(int count, float side) {
        engine.registerScene("Field", [=, this](engine::Scene& s) {
            std::mt19937 chance(1684);
            std::uniform_real_distribution<float> place(-side / 2, side / 2);
            for (int i = 0; i < count; ++i) {
                engine::GameObject& o = s.createObject("Przedmiot");
                o.transform().setPosition({place(chance), place(chance), 9});
                o.addComponent<engine::CircleCollider>().radius = 0.5f;
            }
            head = &s.createObject("Zorvik");
            auto& shape = head->addComponent<engine::CircleCollider>();
            shape.radius = 0.8f;
            shape.setMovingBody(true);
        });
        engine.startWith("Field");
    }

    // Walks up the field while swinging six units to either side, one frame at 60 per second.
    void moveHead(int frame) {
        float t = float(frame) / 60;
        head->transform().setPosition({6 * std::sin(t * 4), std::fmod(t * 3, 60.0f) - 30, 0});
    }

    engine::PosixFileSystem files{benchDataDir()};
    engine::HeadlessPlatform platform{files, {.screen = {320, 240}, .frameDelta = 1.0 / 60, .device = {}}};
    engine::StoredSettings settings{files, "bench-settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), "assets"};
    engine::Engine engine{platform, settings, resources};
    engine::GameObject* head = nullptr;
};

void physicsStep(benchmark::State& state) {
    Field field(int(state.range(0)), float(state.range(1)));
    engine::Scene& scene = field.engine.scene();
    int frame = 0;
    for (auto _ : state) {
        field.moveHead(frame++);
        engine::PhysicsWorld::of(scene).step(scene);
    }
}
// The round's field; the same shapes crowded into 60 units; four times the round's shapes.
BENCHMARK(physicsStep)->Args({1080, 710})->Args({1080, 60})->Args({4320, 710});

// A press looks for the shape under the finger and brings resting shapes up to date first.
void pickUnderFinger(benchmark::State& state) {
    Field field(1080, 710);
    engine::Scene& scene = field.engine.scene();
    for (auto _ : state) benchmark::DoNotOptimize(engine::PhysicsWorld::of(scene).pick({1, 2}));
}
BENCHMARK(pickUnderFinger);

}  // namespace
