#pragma once
// Requests a minute per key (a client address, a device): each key has a bucket of `perMinute`
// tokens, refilled evenly over a minute, so a burst up to the limit passes and a steady flood is
// held to it. Keys are spread over shards, each with its own lock, and a shard forgets keys whose
// buckets are full again once it holds many: memory stays bounded by the keys of the last minute.
#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorvik::scores {

class RateLimiter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `perMinute` 0: no limit.
    explicit RateLimiter(int perMinute, Clock clock = [] { return std::chrono::steady_clock::now(); });

    // Takes a token of the key's bucket; false when it is empty.
    bool allow(std::string_view key);

private:
    struct Bucket {
        double tokens = 0;
        std::chrono::steady_clock::time_point updated;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
    };
    static constexpr std::size_t kShards = 16;

    void forgetFull(Shard& shard, std::chrono::steady_clock::time_point now);
    double refilled(const Bucket& bucket, std::chrono::steady_clock::time_point now) const;

    const double capacity_;
    const double perSecond_;
    Clock clock_;
    std::array<Shard, kShards> shards_;
};

}  // namespace zorvik::scores
