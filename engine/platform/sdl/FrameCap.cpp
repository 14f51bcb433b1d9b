#include "engine/platform/sdl/FrameCap.hpp"

#include <thread>

namespace engine {

void FrameCap::setDisplay(double refreshHz, bool vsync) {
    refreshHz_ = refreshHz > 0 ? refreshHz : kDefaultRefresh;
    vsync_ = vsync;
}

FrameCap::Clock::duration FrameCap::period() const {
    // Some drivers grant vsync and do not wait (a virtual display); a present that did wait is
    // never held back, as its frames come a whole refresh apart.
    const double rate = !shown_ ? kHiddenRate : vsync_ ? refreshHz_ * kVsyncSlack : refreshHz_;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

void FrameCap::beginFrame() {
    const Clock::duration wait = period();
    const Clock::time_point now = clock_.now();
    if (!previous_) {
        previous_ = now;
        return;
    }
    const Clock::time_point deadline = *previous_ + wait;
    if (now < deadline) clock_.sleepUntil(deadline);
    // Less than a frame late, the frame keeps its place in the schedule, so a late frame does not
    // cost the rate; after a longer stall the schedule starts anew, without a burst.
    previous_ = now < deadline + wait ? deadline : now;
}

FrameCap::WallClock FrameCap::steadyClock() {
    return {[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }};
}

}  // namespace engine
