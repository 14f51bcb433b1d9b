// The whole process, as a player starts it: a headless launch straight into "Menu Startowe" up to
// its first drawn frame (captured, so it is really drawn), beside a bare `zorvik --help` in the
// same run, which is what starting the program costs by itself. Fresh data folder every time: the
// menu's first start, which writes every default. Goal: the menu's frame within 0.3 s.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path workDir() {
    fs::path dir = fs::temp_directory_path() / "zorvik-launch-bench";
    fs::create_directories(dir);
    return dir;
}

bool runQuietly(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (failed) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_LaunchHelpOnly(benchmark::State& state) {
    for (auto _ : state)
        if (!runQuietly({ZORVIK_PROGRAM, "--help"})) state.SkipWithError("zorvik --help failed");
}

void BM_LaunchToFirstMenuFrame(benchmark::State& state) {
    fs::path dir = workDir();
    fs::path script = dir / "first-frame.zs";
    std::ofstream(script) << "frames 1\nscreenshot " << (dir / "menu.png").string() << "\n";
    fs::path data = dir / "data";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        fs::create_directories(data);
        state.ResumeTiming();
        if (!runQuietly({ZORVIK_PROGRAM, "--headless", "--scene", "Menu Startowe", "--seed", "1", "--data-dir",
                         data.string(), "--script", script.string()}))
            state.SkipWithError("the headless menu run failed");
    }
}

}  // namespace

BENCHMARK(BM_LaunchHelpOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Iterations(3);
BENCHMARK(BM_LaunchToFirstMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Iterations(3);
