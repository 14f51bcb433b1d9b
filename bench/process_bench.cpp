// The whole program, as a user starts it: a headless five-minute round at the default size and
// frame time that walks, swings and digs (bench/scripts/five-minute-round.zs), from the process's
// start to its exit. Wall time, one run an iteration.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The exit status, or -1 when the program could not be started or did not exit by itself.
int runProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void headlessFiveMinuteRound(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "zorvik-process-bench";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        state.ResumeTiming();
        int status = runProgram({ZORVIK_PROGRAM, "--headless", "--scene", "POZIOM1", "--seed", "5", "--data-dir",
                                 dataDir.string(), "--script", ZORVIK_BENCH_SCRIPTS "/five-minute-round.zs"});
        if (status != 0) {
            state.SkipWithError(("the round ended with status " + std::to_string(status)).c_str());
            break;
        }
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(headlessFiveMinuteRound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
