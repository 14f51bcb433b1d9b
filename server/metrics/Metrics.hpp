#pragma once
// What /metrics tells, in Prometheus' text format: requests by script and status, their latency,
// store errors, limits hit and registered players. Counting takes no lock and shares no cache
// line: each loop thread counts in a shard of its own, summed when the text is asked for.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "common/scores/Scripts.hpp"

namespace zorvik::scores {

class Metrics {
public:
    // `what` is the request log's name ("Czas", "/", "-").
    void request(std::string_view what, int status, std::chrono::nanoseconds took);
    void limitHit(std::string_view limit);
    void storeError();

    // `players` registered players, or negative when the store cannot tell.
    std::string text(std::int64_t players) const;

    // The last of each counts everything else (status "0": any status not listed).
    static constexpr std::array<std::string_view, kScripts.size() + 4> kWhats = [] {
        std::array<std::string_view, kScripts.size() + 4> whats{};
        for (std::size_t i = 0; i < kScripts.size(); ++i) whats[i] = kScripts[i].baseName;
        whats[kScripts.size()] = "/";
        whats[kScripts.size() + 1] = "healthz";
        whats[kScripts.size() + 2] = "metrics";
        whats[kScripts.size() + 3] = "-";
        return whats;
    }();
    static constexpr std::array<int, 12> kStatuses = {200, 304, 400, 404, 405, 413, 415, 429, 431, 500, 503, 0};
    static constexpr std::array<double, 12> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                        0.05,   0.1,   0.25,   0.5,   1.0,  2.5};

private:
    using Counter = std::atomic<std::uint64_t>;

    struct alignas(64) Shard {
        std::array<std::array<Counter, kStatuses.size()>, kWhats.size()> requests{};
        std::array<Counter, kBuckets.size() + 1> latency{};
        Counter latencyMicros{0};
    };
    static constexpr std::size_t kShards = 16;

    Shard& mine();
    std::uint64_t sum(const std::function<const Counter&(const Shard&)>& counter) const;

    std::array<Shard, kShards> shards_{};
    std::atomic<std::size_t> nextShard_{0};
    Counter storeErrors_{0};
    mutable std::mutex limitsMutex_;
    std::map<std::string, std::uint64_t, std::less<>> limits_;
};

}  // namespace zorvik::scores
