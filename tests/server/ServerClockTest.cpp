// The server time: seconds since 2020-01-01 UTC, held when the system clock steps back.
#include <gtest/gtest.h>

#include "server/protocol/ServerClock.hpp"

namespace zorvik::scores {
namespace {

using namespace std::chrono;

TEST(ServerClockTest, CountsWholeSecondsFromTheStartOf2020AndNeverGoesBack) {
    // 1.5 s after the start of 2020, so the first answer of 1 shows that part of a second is
    // dropped, not rounded.
    sys_time<milliseconds> now = sys_days{year{2020} / January / 1} + milliseconds(1500);
    ServerClock clock([&] { return system_clock::time_point(now); });
    EXPECT_EQ(clock.secondsNow(), 1);
    now = sys_days{year{2024} / March / 1} + hours(12);
    // From 2020-01-01 to 2024-03-01 is 1521 days, or 131414400 s; the 12 hours add 43200.
    EXPECT_EQ(clock.secondsNow(), 131457600);
    now -= hours(1);
    EXPECT_EQ(clock.secondsNow(), 131457600) << "a step back is held at the last answer";
    // This is 11:59, still behind the 12:00 already answered. The next step reaches 12:00:05, five
    // seconds past it.
    now += minutes(59);
    EXPECT_EQ(clock.secondsNow(), 131457600);
    now += minutes(1) + seconds(5);
    EXPECT_EQ(clock.secondsNow(), 131457605) << "and goes on once the clock has caught up";
}

TEST(ServerClockTest, FitsA32BitIntegerForDecades) {
    // 68 years are 24837 days, or 2145916800 s, just under the 32-bit limit of 2147483647.
    ServerClock clock([] { return system_clock::time_point(sys_days{year{2088} / January / 1}); });
    EXPECT_LT(clock.secondsNow(), std::int64_t{INT32_MAX});
}

}  // namespace
}  // namespace zorvik::scores
