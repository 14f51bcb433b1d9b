/*
 * Remembers when the last frame began and, while a request is pending, sleeps until one frame
 * length after that.
 */
#include "app/script/FramePacer.hpp"

#include <thread>

namespace zorvik::app {

FramePacer::FramePacer(double frameSeconds, std::function<bool()> networkPending, WallClock clock)
    : frame_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds))),
      networkPending_(std::move(networkPending)),
      clock_(std::move(clock)) {}

void FramePacer::beforeFrame() {
    if (previous_ && networkPending_ && networkPending_()) clock_.sleepUntil(*previous_ + frame_);
    // Read after the sleep, so a late frame moves the schedule on and lost time is not made up.
    previous_ = clock_.now();
}

FramePacer::WallClock FramePacer::steadyClock() {
    return {[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }};
}

}  // namespace zorvik::app
