/*
 * Counts whole seconds from a fixed start and keeps the highest count so far in an atomic, without
 * a lock.
 */
#include "server/protocol/ServerClock.hpp"

namespace zorvik::scores {

std::int64_t ServerClock::secondsNow() {
    using namespace std::chrono;
    constexpr sys_days kStart = year{2020} / January / 1;
    const std::int64_t now = duration_cast<seconds>(source_() - kStart).count();
    std::int64_t last = last_.load();
    // A failed exchange reloads last, so the loop also ends when another thread has stored the
    // same or a later second.
    while (now > last && !last_.compare_exchange_weak(last, now)) {
    }
    return now > last ? now : last;
}

}  // namespace zorvik::scores
