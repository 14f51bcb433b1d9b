// The all-players list at 200,000 players (names of 2 to 12 characters, so the reply stays under
// its 10,000,000-character bound): cutting the reply into records and building the first page of
// 500 lines, as the ranking does when the reply has come. Goal: at most 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllPlayersReply.hpp"
#include "common/scores/ScoreList.hpp"

namespace {

using zorvikbench::allPlayersReply;
constexpr std::size_t kPage = 500;

void BM_AllPlayersListAndFirstPage(benchmark::State& state) {
    const std::string reply = allPlayersReply();
    for (auto _ : state) {
        std::vector<std::string> records = zorvik::scores::splitRecords(reply);
        std::string page = zorvik::scores::listLines(records, 0, kPage);
        benchmark::DoNotOptimize(page.data());
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["reply_bytes"] = double(reply.size());
    state.counters["records"] = double(zorvik::scores::recordCount(zorvik::scores::splitRecords(reply)));
}
BENCHMARK(BM_AllPlayersListAndFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
