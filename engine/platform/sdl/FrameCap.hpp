#pragma once
// Keeps a window loop from running faster than its display shows frames. With vsync the present
// waits by itself; without it (a software renderer, a driver that ignores the request) the loop
// would spin a core redrawing a still screen. A minimised window shows nothing and runs slowly.
#include <chrono>
#include <functional>
#include <optional>

namespace engine {

class FrameCap {
public:
    using Clock = std::chrono::steady_clock;
    // Tests give a clock of their own; the game uses the steady clock.
    struct WallClock {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    // Frames a second while nothing is shown.
    static constexpr double kHiddenRate = 10;
    // Assumed when the display does not say.
    static constexpr double kDefaultRefresh = 60;
    // With vsync granted, the cap sits this much above the refresh rate, so it only catches a
    // present that did not wait.
    static constexpr double kVsyncSlack = 1.25;

    explicit FrameCap(WallClock clock = steadyClock()) : clock_(std::move(clock)) {}

    // `refreshHz` at or below 0: unknown. `vsync`: presenting already waits for the display.
    void setDisplay(double refreshHz, bool vsync);
    void setShown(bool shown) { shown_ = shown; }

    // Call when a frame begins: waits for the frame's place in a schedule of one frame's time
    // apart. A frame less than a frame late keeps the schedule (the next one waits less); a loop
    // that fell further behind starts a new schedule at once, without a burst of catching-up frames.
    void beginFrame();

    static WallClock steadyClock();

private:
    Clock::duration period() const;

    WallClock clock_;
    double refreshHz_ = kDefaultRefresh;
    bool vsync_ = false;
    bool shown_ = true;
    std::optional<Clock::time_point> previous_;
};

}  // namespace engine
