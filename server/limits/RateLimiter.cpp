/*
 * Keeps token buckets whose refill is worked out from elapsed time when a key is next seen, so no
 * timer runs. allow() picks the key's shard by hash, then tops up and spends under that shard's
 * lock.
 */
#include "server/limits/RateLimiter.hpp"

#include <algorithm>

namespace zorvik::scores {
namespace {

// A shard that holds this many keys drops those whose buckets have filled up again.
constexpr std::size_t kKeysBeforeSweep = 4096;

}  // namespace

RateLimiter::RateLimiter(int perMinute, Clock clock)
    : capacity_(perMinute), perSecond_(perMinute / 60.0), clock_(std::move(clock)) {}

// With perMinute 30, a bucket left at 4 tokens for 10 seconds has 4 + 10 * 0.5 = 9; the cap stops
// idle time from saving up more than one full burst.
double RateLimiter::refilled(const Bucket& bucket, std::chrono::steady_clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    return std::min(capacity_, bucket.tokens + seconds * perSecond_);
}

void RateLimiter::forgetFull(Shard& shard, std::chrono::steady_clock::time_point now) {
    std::erase_if(shard.buckets, [&](const auto& entry) { return refilled(entry.second, now) >= capacity_; });
}

bool RateLimiter::allow(std::string_view key) {
    if (capacity_ <= 0) return true;
    const auto now = clock_();
    Shard& shard = shards_[std::hash<std::string_view>{}(key) % kShards];
    std::lock_guard lock(shard.mutex);
    auto found = shard.buckets.find(std::string(key));
    if (found == shard.buckets.end()) {
        // Sweeping before the insert keeps the new, full bucket from being erased at once.
        // Forgetting a full one changes nothing, as an unknown key starts full.
        if (shard.buckets.size() >= kKeysBeforeSweep) forgetFull(shard, now);
        found = shard.buckets.emplace(std::string(key), Bucket{capacity_, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = refilled(bucket, now);
    bucket.updated = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

}  // namespace zorvik::scores
