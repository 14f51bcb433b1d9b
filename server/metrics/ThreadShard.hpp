#pragma once
// The shard of the calling thread, for counters and buffers that threads would otherwise share:
// each thread takes the next shard in turn the first time it comes to an owner, and keeps it.
#include <atomic>
#include <cstddef>

namespace zorvik::scores {

template <class Owner>
std::size_t threadShard(const Owner* owner, std::atomic<std::size_t>& next, std::size_t shards) {
    thread_local const Owner* seen = nullptr;
    thread_local std::size_t index = 0;
    if (seen != owner) {
        seen = owner;
        index = next.fetch_add(1) % shards;
    }
    return index;
}

}  // namespace zorvik::scores
