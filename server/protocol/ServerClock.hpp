#pragma once
// The time the game's battery is charged by: whole seconds since 2020-01-01 00:00 UTC. It never
// goes back: a step back of the system clock is held at the last answer until the clock catches
// up. The count fits a 32-bit integer until 2088.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace zorvik::scores {

class ServerClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    explicit ServerClock(Source source = [] { return std::chrono::system_clock::now(); })
        : source_(std::move(source)) {}

    std::int64_t secondsNow();

private:
    Source source_;
    std::atomic<std::int64_t> last_{INT64_MIN};
};

}  // namespace zorvik::scores
