// The whole process, as a player starts it: a headless launch straight into "Menu Startowe" up to
// its first drawn frame, beside a bare `zorvik --help` in the same run, which is what starting the
// program costs by itself. Fresh data folder every time: the menu's first start, which writes
// every default. Two measures of the menu: up to the moment its first frame is presented (the game
// marks it on a pipe, see PresentMark.hpp), and the whole process, which also writes a capture of
// that frame and exits. Goal: the menu's frame within 0.3 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/headless/PresentMark.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The fd the child finds the write end of the mark pipe at.
constexpr int kMarkFd = 3;

fs::path workDir() {
    fs::path dir = fs::temp_directory_path() / "zorvik-launch-bench";
    fs::create_directories(dir);
    return dir;
}

// Starts `args` with no output; with markPipe, its write end becomes the child's kMarkFd.
pid_t spawnQuietly(const std::vector<std::string>& args, const int* markPipe = nullptr) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (markPipe) env.push_back(std::string(engine::kPresentMarkFdVariable) + "=" + std::to_string(kMarkFd));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    if (markPipe) posix_spawn_file_actions_adddup2(&io, markPipe[1], kMarkFd);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&io);
    return failed ? -1 : pid;
}

bool exitedCleanly(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct MenuLaunch {
    MenuLaunch() {
        std::ofstream(script) << "frames 1\nscreenshot " << (dir / "menu.png").string() << "\n";
    }
    std::vector<std::string> args() const {
        return {ZORVIK_PROGRAM, "--headless", "--scene", "Menu Startowe", "--seed", "1", "--data-dir", data.string(),
                "--script", script.string()};
    }
    void freshData() const {
        fs::remove_all(data);
        fs::create_directories(data);
    }
    fs::path dir = workDir();
    fs::path script = dir / "first-frame.zs";
    fs::path data = dir / "data";
};

void BM_LaunchHelpOnly(benchmark::State& state) {
    for (auto _ : state)
        if (!exitedCleanly(spawnQuietly({ZORVIK_PROGRAM, "--help"}))) state.SkipWithError("zorvik --help failed");
}

void BM_LaunchToFirstMenuFrame(benchmark::State& state) {
    MenuLaunch launch;
    for (auto _ : state) {
        state.PauseTiming();
        launch.freshData();
        state.ResumeTiming();
        if (!exitedCleanly(spawnQuietly(launch.args()))) state.SkipWithError("the headless menu run failed");
    }
}

// From the spawn to the mark; the capture and the exit that follow are not timed.
void BM_LaunchToFirstMenuFramePresented(benchmark::State& state) {
    MenuLaunch launch;
    for (auto _ : state) {
        launch.freshData();
        int markPipe[2];
        if (pipe2(markPipe, O_CLOEXEC) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = spawnQuietly(launch.args(), markPipe);
        close(markPipe[1]);
        char mark = 0;
        const bool marked = read(markPipe[0], &mark, 1) == 1;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        close(markPipe[0]);
        if (!exitedCleanly(pid) || !marked) {
            state.SkipWithError("the headless menu run failed or marked no frame");
            break;
        }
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
BENCHMARK(BM_LaunchToFirstMenuFramePresented)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Iterations(3);
