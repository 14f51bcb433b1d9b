#include "app/script/FramePacer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik::app {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// A wall clock that only moves when the pacer sleeps or the test lets "work" take time.
struct FakeWall {
    Clock::time_point now{};
    FramePacer::WallClock clock() {
        return {[this] { return now; }, [this](Clock::time_point t) { now = std::max(now, t); }};
    }
};

TEST(FramePacer, RunsFreelyWithoutPendingRequests) {
    FakeWall wall;
    FramePacer pacer(0.1, [] { return false; }, wall.clock());
    for (int i = 0; i < 5; ++i) pacer.beforeFrame();
    EXPECT_EQ(wall.now, Clock::time_point{});
}

TEST(FramePacer, NoNetworkHookMeansNoWaiting) {
    FakeWall wall;
    FramePacer pacer(0.1, nullptr, wall.clock());
    for (int i = 0; i < 5; ++i) pacer.beforeFrame();
    EXPECT_EQ(wall.now, Clock::time_point{});
}

TEST(FramePacer, WhileARequestIsPendingEachFrameTakesAtLeastItsGameTime) {
    FakeWall wall;
    bool pending = false;
    FramePacer pacer(0.1, [&] { return pending; }, wall.clock());
    pacer.beforeFrame();  // frames before the request cost no wall time
    pacer.beforeFrame();
    EXPECT_EQ(wall.now, Clock::time_point{});

    pending = true;
    std::vector<Clock::time_point> starts;
    for (int i = 0; i < 3; ++i) {
        pacer.beforeFrame();
        starts.push_back(wall.now);
        wall.now += 30ms;  // the frame's own work
    }
    EXPECT_EQ(starts[0], Clock::time_point{} + 100ms);
    EXPECT_EQ(starts[1], Clock::time_point{} + 200ms);
    EXPECT_EQ(starts[2], Clock::time_point{} + 300ms);

    wall.now += 250ms;  // a slow frame already took longer than its game time: no extra wait
    Clock::time_point before = wall.now;
    pacer.beforeFrame();
    EXPECT_EQ(wall.now, before);
}

}  // namespace
}  // namespace zorvik::app
