#pragma once
// Keeps the headless clock from running ahead of the wall clock while a network request is
// pending, so the time budget of a request (in game seconds) is at least as long in real seconds.
// The rest of the time headless frames run as fast as the machine allows.
#include <chrono>
#include <functional>
#include <optional>

namespace zorvik::app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Tests give a clock of their own; the game uses the steady clock.
    struct WallClock {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    // `networkPending` is the online code's answer to "is a request in flight?"; empty while
    // the game has no network.
    FramePacer(double frameSeconds, std::function<bool()> networkPending, WallClock clock = steadyClock());

    // Call right before each frame: waits until the previous frame began a frame's time ago,
    // when a request is pending.
    void beforeFrame();

    static WallClock steadyClock();

private:
    Clock::duration frame_;
    std::function<bool()> networkPending_;
    WallClock clock_;
    std::optional<Clock::time_point> previous_;
};

}  // namespace zorvik::app
