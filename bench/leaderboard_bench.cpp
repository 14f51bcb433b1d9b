// The all-players panel of the menu with 200,000 registered players (names of 2 to 12
// characters): from the reply in hand to the first page of 500 drawn, in the real menu scene drawn
// off-screen at 1280x720, frame by frame as the game runs them. Reported: the time to the first
// page drawn, the frames it took and the longest of them (goal: none over 16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/AllPlayersReply.hpp"

#include <time.h>

#include "engine/assets/Resources.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "game/scenes/Scenes.hpp"

namespace {

using zorvikbench::allPlayersReply;
using Clock = std::chrono::steady_clock;

// The frame loop is one thread: its processor time is what a frame costs, whatever else the
// machine runs meanwhile.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string benchDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "zorvik-leaderboard-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct Menu {
    Menu() : platform(files, {.screen = {1280, 720}, .frameDelta = 1.0 / 60, .device = {}}) {
        std::filesystem::remove(std::filesystem::path(benchDataDir()) / "leaderboard-bench-settings.json");
        zorvik::registerScenes(engine);
        engine.startWith("Menu Startowe");
        for (int i = 0; i < 3; ++i) engine.step();
        engine::GameObject& menu = *engine.scene().find("Funkcje+AktualnaWersja");
        engine.scene().sendMessage(menu, "OtworzZamknijStatystyki");
        engine.scene().sendMessage(menu, "OtworzZamknijWszystkieWyniki");
        client = menu.getComponent<zorvik::LadowanieDanychZBazyDanych>();
        // The start-up requests find no server here; let them end.
        for (int i = 0; i < 3; ++i) engine.step();
    }
    std::string indicator() { return zorvik::elementText(*engine.scene().find("infoNumerStrony")); }

    engine::PosixFileSystem files{benchDataDir()};
    engine::HeadlessPlatform platform;
    engine::StoredSettings settings{files, "leaderboard-bench-settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), ZORVIK_ASSET_DIR};
    engine::Engine engine{platform, settings, resources};
    zorvik::LadowanieDanychZBazyDanych* client = nullptr;
};

void BM_AllPlayersReplyToFirstPageDrawn(benchmark::State& state) {
    const std::string reply = allPlayersReply();
    Menu menu;
    menu.client->tn = "abc";
    double loading = 0, page = 0, frames = 0;
    for (auto _ : state) {
        zorvik::setElementText(*menu.engine.scene().find("infoNumerStrony"), "");
        const auto began = Clock::now();
        menu.engine.routines().start(*menu.client, menu.client->holdAllPlayers(reply, 0));
        int n = 0;
        for (bool shown = false; !shown; ++n) {
            const double frameBegan = threadMs();
            if (n > 0) menu.engine.update();
            shown = !menu.indicator().empty();
            menu.engine.draw(true);
            const double ms = threadMs() - frameBegan;
            (shown ? page : loading) = std::max(shown ? page : loading, ms);
        }
        frames = n;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
    }
    state.counters["frames"] = frames;
    // Processor time of the frames that split the reply, and of the one that lays out and draws
    // the page.
    state.counters["longest_loading_frame_ms"] = loading;
    state.counters["page_frame_ms"] = page;
    state.counters["reply_bytes"] = double(reply.size());
}
BENCHMARK(BM_AllPlayersReplyToFirstPageDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
