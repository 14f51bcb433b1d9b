/*
 * Counts requests, latency, store errors and limit hits, and writes them out as text on demand.
 * request() adds to the calling thread's shard with relaxed atomics, and text() sums the shards
 * while counting goes on, so one text is not a snapshot of a single instant. Limit hits live in a
 * map behind a mutex that limitHit() and text() share.
 */
#include "server/metrics/Metrics.hpp"

#include <algorithm>
#include <cstdio>

#include "server/metrics/ThreadShard.hpp"

namespace zorvik::scores {
namespace {

// `otherwise` is the slot for an item not in the list; request() passes the last one, so a status
// of 418 is counted under "0".
template <std::size_t N, class T>
std::size_t indexOf(const std::array<T, N>& items, const T& item, std::size_t otherwise) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? otherwise : static_cast<std::size_t>(found - items.begin());
}

// %g drops trailing zeros, so the bounds print as "0.0005" or "1".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// Threads beyond kShards wrap round and share shards, so the counters must be atomic even here.
Metrics::Shard& Metrics::mine() { return shards_[threadShard(this, nextShard_, kShards)]; }

std::uint64_t Metrics::sum(const std::function<const Counter&(const Shard&)>& counter) const {
    std::uint64_t total = 0;
    for (const Shard& shard : shards_) total += counter(shard).load(std::memory_order_relaxed);
    return total;
}

void Metrics::request(std::string_view what, int status, std::chrono::nanoseconds took) {
    const std::size_t whatIndex = indexOf(kWhats, what, kWhats.size() - 1);
    const std::size_t statusIndex = indexOf(kStatuses, status, kStatuses.size() - 1);
    Shard& shard = mine();
    shard.requests[whatIndex][statusIndex].fetch_add(1, std::memory_order_relaxed);
    const double seconds = std::chrono::duration<double>(took).count();
    // The first bound not below the time, matching the inclusive "le": 0.003 s and exactly 0.005 s
    // both land in index 3 (0.005). Anything above 2.5 s gives index 12, the extra slot that
    // latency has for it.
    const auto bucket = std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds) - kBuckets.begin();
    shard.latency[static_cast<std::size_t>(bucket)].fetch_add(1, std::memory_order_relaxed);
    shard.latencyMicros.fetch_add(static_cast<std::uint64_t>(seconds * 1e6), std::memory_order_relaxed);
}

void Metrics::limitHit(std::string_view limit) {
    std::lock_guard lock(limitsMutex_);
    // std::less<> lets the view be looked up directly; a string is made only for a limit's first
    // hit.
    const auto found = limits_.find(limit);
    if (found == limits_.end()) limits_.emplace(std::string(limit), 1);
    else ++found->second;
}

void Metrics::storeError() { storeErrors_.fetch_add(1, std::memory_order_relaxed); }

std::string Metrics::text(std::int64_t players) const {
    std::string out = "# HELP zorvik_requests_total Requests answered, by script and status.\n"
                      "# TYPE zorvik_requests_total counter\n";
    for (std::size_t w = 0; w < kWhats.size(); ++w)
        for (std::size_t s = 0; s < kStatuses.size(); ++s)
            if (const std::uint64_t n = sum([&](const Shard& shard) -> const Counter& { return shard.requests[w][s]; }))
                out += "zorvik_requests_total{script=\"" + std::string(kWhats[w]) + "\",status=\"" +
                       std::to_string(kStatuses[s]) + "\"} " + std::to_string(n) + "\n";
    out += "# HELP zorvik_request_seconds Time from a whole request to its reply being ready.\n"
           "# TYPE zorvik_request_seconds histogram\n";
    std::uint64_t cumulative = 0;
    for (std::size_t b = 0; b <= kBuckets.size(); ++b) {
        // Each slot holds only its own requests, but the format wants running totals: slots of 5,
        // 3 and 2 print as 5, 8 and 10. The last pass, one beyond the bounds, is "+Inf".
        cumulative += sum([&](const Shard& shard) -> const Counter& { return shard.latency[b]; });
        const std::string le = b < kBuckets.size() ? number(kBuckets[b]) : "+Inf";
        out += "zorvik_request_seconds_bucket{le=\"" + le + "\"} " + std::to_string(cumulative) + "\n";
    }
    const std::uint64_t micros = sum([](const Shard& shard) -> const Counter& { return shard.latencyMicros; });
    out += "zorvik_request_seconds_sum " + number(static_cast<double>(micros) / 1e6) + "\n";
    // Reuses the "+Inf" total, so count and buckets agree even when requests arrive during the
    // sums.
    out += "zorvik_request_seconds_count " + std::to_string(cumulative) + "\n";
    out += "# HELP zorvik_store_errors_total Database operations that failed.\n"
           "# TYPE zorvik_store_errors_total counter\n"
           "zorvik_store_errors_total " + std::to_string(storeErrors_.load()) + "\n";
    out += "# HELP zorvik_limits_hit_total Connections and requests refused by a limit.\n"
           "# TYPE zorvik_limits_hit_total counter\n";
    {
        std::lock_guard lock(limitsMutex_);
        for (const auto& [limit, n] : limits_)
            out += "zorvik_limits_hit_total{limit=\"" + limit + "\"} " + std::to_string(n) + "\n";
    }
    if (players >= 0)
        out += "# HELP zorvik_players Registered players.\n# TYPE zorvik_players gauge\nzorvik_players " +
               std::to_string(players) + "\n";
    return out;
}

}  // namespace zorvik::scores
