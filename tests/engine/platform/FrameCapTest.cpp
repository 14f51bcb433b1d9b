// The window loop's frame cap, on a clock the test moves by hand.
#include <gtest/gtest.h>

#include "engine/platform/sdl/FrameCap.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct FakeClock {
    FrameCap::Clock::time_point now{};
    std::vector<FrameCap::Clock::duration> slept;
    FrameCap::WallClock wall() {
        return {[this] { return now; },
                [this](FrameCap::Clock::time_point until) {
                    slept.push_back(until - now);
                    now = until;
                }};
    }
};

// A loop whose frames are now and then a little late still holds the display's rate: the late
// frame keeps its place in the schedule. A longer stall starts anew without a burst.
TEST(FrameCap, AFrameLessThanAFrameLateKeepsTheRate) {
    FakeClock clock;
    FrameCap cap(clock.wall());
    cap.setDisplay(60, false);
    const auto start = clock.now;
    for (int frame = 0; frame < 600; ++frame) {
        cap.beginFrame();
        // Every tenth frame overruns its 16.7 ms by 3 ms.
        clock.now += frame % 10 == 9 ? 20ms : 4ms;
    }
    cap.beginFrame();
    const double seconds = std::chrono::duration<double>(clock.now - start).count();
    EXPECT_NEAR(600 / seconds, 60.0, 0.05) << "frames a second";

    // A stall of a quarter second: the next frames come a frame apart, none at once.
    clock.now += 250ms;
    cap.beginFrame();
    const std::size_t waitsBefore = clock.slept.size();
    clock.now += 4ms;
    cap.beginFrame();
    ASSERT_EQ(clock.slept.size(), waitsBefore + 1);
    EXPECT_LE(std::chrono::abs(clock.slept.back() - (std::chrono::duration_cast<FrameCap::Clock::duration>(
                                                          std::chrono::duration<double>(1.0 / 60)) - 4ms)),
              1us);
}

// Each case: the display, whether shown, and how long each frame took; then the waits.
TEST(FrameCap, WaitsOutTheRestOfAFrameWhenTheLoopRunsAheadOfTheDisplay) {
    struct Case {
        const char* what;
        double refresh;
        bool vsync, shown;
        FrameCap::Clock::duration work;
        std::vector<FrameCap::Clock::duration> waits;  // after the first frame, which never waits
    };
    const auto ms = [](double m) {
        return std::chrono::duration_cast<FrameCap::Clock::duration>(std::chrono::duration<double, std::milli>(m));
    };
    const Case cases[] = {
        {"no vsync, 60 Hz, 4 ms of work", 60, false, true, 4ms, {ms(1000.0 / 60) - 4ms, ms(1000.0 / 60) - 4ms}},
        {"no vsync, unknown rate", 0, false, true, 4ms, {ms(1000.0 / 60) - 4ms, ms(1000.0 / 60) - 4ms}},
        {"no vsync, 144 Hz", 144, false, true, 2ms, {ms(1000.0 / 144) - 2ms, ms(1000.0 / 144) - 2ms}},
        {"vsync that waits: frames a refresh apart", 60, true, true, ms(1000.0 / 60), {}},
        {"vsync granted but not waiting", 60, true, true, 4ms, {ms(800.0 / 60) - 4ms, ms(800.0 / 60) - 4ms}},
        {"frames slower than the display", 60, false, true, 30ms, {}},
        {"minimised, even with vsync", 60, true, false, 4ms, {96ms, 96ms}},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FrameCap cap(clock.wall());
        cap.setDisplay(c.refresh, c.vsync);
        cap.setShown(c.shown);
        for (int frame = 0; frame < 3; ++frame) {
            cap.beginFrame();
            clock.now += c.work;
        }
        ASSERT_EQ(clock.slept.size(), c.waits.size()) << c.what;
        for (std::size_t i = 0; i < c.waits.size(); ++i) {
            const auto error = clock.slept[i] - c.waits[i];
            EXPECT_LE(std::chrono::abs(error), 1us) << c.what << ", wait " << i;
        }
    }
}

// A stall (a dragged window) is not made up for with frames in a burst.
TEST(FrameCap, AfterAStallTheNextFramesArePacedFromNow) {
    FakeClock clock;
    FrameCap cap(clock.wall());
    cap.setDisplay(50, false);
    cap.beginFrame();
    clock.now += 500ms;
    cap.beginFrame();
    EXPECT_TRUE(clock.slept.empty());
    clock.now += 5ms;
    cap.beginFrame();
    ASSERT_EQ(clock.slept.size(), 1u);
    EXPECT_EQ(clock.slept[0], 15ms);
}

}  // namespace
