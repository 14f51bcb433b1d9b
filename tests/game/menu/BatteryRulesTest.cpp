/*
 * Checks the battery calculations with plain numbers, without a scene, a running clock or a store.
 * The values follow the order in which a menu visit needs them: the stored charge, the time away
 * and the last round's cost give the seconds missing when the time answer arrives, and the menu
 * clock then counts those down. From the seconds still missing come the start threshold, the five
 * segments and the countdown text. The last tests cover rescaling after a charging upgrade and the
 * limits of the 32-bit values that are saved.
 */
#include "game/menu/battery/BatteryRules.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace zorvik {
namespace {

// The full charge time in seconds for most cases; a fifth of it, 720, is one battery segment and
// the cost of five minutes of play.
constexpr int W = 3600;

TEST(MenuClock, RoundsHalvesToEven) {
    // Exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and 0.5 gives 0.
    for (auto [t, seconds] : {std::pair{2.5f, 2}, {3.5f, 4}, {0.4f, 0}, {0.5f, 0}, {1.5f, 2}, {59.6f, 60}})
        EXPECT_EQ(clockSeconds(t), seconds) << t;
    // A time beyond the int range is limited to INT_MAX; a plain cast of such a float would be
    // undefined behaviour.
    EXPECT_EQ(clockSeconds(1e20f), INT_MAX);
}

TEST(RoundCost, IsAFifthOfTheFullTimePerFiveMinutes) {
    for (auto [minutes, cost] : {std::pair{5, 720}, {10, 1440}, {20, 2880}, {1, 144}})
        EXPECT_EQ(roundCost(W, minutes), cost) << minutes;
    EXPECT_EQ(roundCost(1001, 10), 400);  // 200.2 x 2 truncated
}

TEST(AnswerArithmetic, FollowsTheStoredChargeTimeAwayAndTheRoundsCost) {
    struct Case { std::int64_t away; std::optional<int> charge, round; std::int64_t missing; const char* what; };
    // The result is full time minus charge minus time away plus the round's cost. With 1000 stored
    // and 600 s away that is 3600 - 1000 - 600 = 2000; with 200 stored and a 20-minute round it is
    // 3400 + 2880 = 6280, left above the full time.
    for (Case c : {Case{0, 3600, 10, 1440, "a full battery and a 10-minute round"},
                   Case{0, 3600, std::nullopt, 0, "full, nothing played"},
                   Case{0, 1000, std::nullopt, 2600, "part charged, no time away"},
                   Case{600, 1000, std::nullopt, 2000, "ten minutes away charge ten minutes"},
                   Case{5000, 1000, std::nullopt, 0, "more time away than missing fills it"},
                   Case{-500, 3600, std::nullopt, 500, "a server clock that went back takes charge"},
                   Case{0, 200, 20, 6280, "the cost may go past empty; the display limits it"},
                   Case{0, std::nullopt, std::nullopt, 0, "nothing saved yet reads as full"},
                   Case{0, std::nullopt, 5, 720, "nothing saved yet and a round played"}})
        EXPECT_EQ(missingAtAnswer({W, c.away, c.charge, c.round}), c.missing) << c.what;
}

TEST(AnswerArithmetic, ExtremeStoredValuesDoNotOverflow) {
    // The time away is the widest gap two stored ints can have, about -4.29 billion, so the sum
    // must be done in 64 bits from the first step. The expected value is widened the same way.
    EXPECT_EQ(missingAtAnswer({W, std::int64_t(INT_MIN) - INT_MAX, INT_MIN, 20}),
              std::int64_t(W) - (std::int64_t(INT_MIN) - INT_MAX) - INT_MIN + 2880);
    EXPECT_EQ(missingAtAnswer({W, std::int64_t(INT_MAX) * 2, INT_MAX, std::nullopt}), 0);
    EXPECT_EQ(missingNow(std::int64_t(1) << 40, INT_MIN, W), W);
}

TEST(MissingNow, CountsDownWithTheClockWithinZeroAndTheFullTime) {
    struct Case { std::int64_t atZero; int clock; std::int64_t now; };
    // The clock is subtracted and the result held between 0 and the full time: 1440 - 40 = 1400,
    // 1440 - 2000 becomes 0, and 9000 is cut to 3600.
    for (Case c : {Case{1440, 0, 1440}, Case{1440, 40, 1400}, Case{1440, 2000, 0}, Case{9000, 0, W}, Case{0, 5, 0}})
        EXPECT_EQ(missingNow(c.atZero, c.clock, W), c.now) << c.atZero << " at " << c.clock;
}

TEST(StartThreshold, EachRoundLengthNeedsItsShareOfCharge) {
    struct Case { std::int64_t missing; int minutes; bool enough; };
    // A round may start while the charge left covers its cost. Ten minutes cost 1440, so up to
    // 3600 - 1440 = 2160 may be missing and 2161 is refused; each length is tested on both sides
    // of its limit, apart from the full battery at the end.
    for (Case c : {Case{2880, 5, true}, Case{2881, 5, false}, Case{2160, 10, true}, Case{2161, 10, false},
                   Case{1440, 10, true}, Case{1440, 20, false}, Case{720, 20, true}, Case{721, 20, false},
                   Case{3456, 1, true}, Case{3457, 1, false}, Case{0, 20, true}})
        EXPECT_EQ(enoughForRound(c.missing, W, c.minutes), c.enough) << c.missing << " for " << c.minutes;
}

TEST(Segments, FillFromTheFirstAndTheLastOnlyWhenNothingIsMissing) {
    struct Case { std::int64_t missing; const char* pattern; };  // '#' full, '.' empty, segment 0 first
    // Segment i is full while at most (4 - i) x 720 seconds are missing. One missing second
    // therefore empties segment 4, 721 empties segment 3 as well, and segment 0 goes out at 2881.
    for (Case c : {Case{0, "#####"}, Case{1, "####."}, Case{720, "####."}, Case{721, "###.."}, Case{1440, "###.."},
                   Case{2160, "##..."}, Case{2880, "#...."}, Case{2881, "....."}, Case{3600, "....."}}) {
        std::string shown;
        for (int i = 0; i < kBatterySegments; ++i) shown += segmentFull(i, c.missing, W) ? '#' : '.';
        EXPECT_EQ(shown, c.pattern) << c.missing;
    }
    // While the charge is unknown the pattern depends on the segment index alone, with no missing
    // time passed in.
    std::string waiting;
    for (int i = 0; i < kBatterySegments; ++i) waiting += waitingSegmentFull(i) ? '#' : '.';
    EXPECT_EQ(waiting, ".#.#.");
}

TEST(Countdown, ShowsMinutesAndTwoDigitSeconds) {
    struct Case { std::int64_t missing; const char* suffix; };
    // Minutes are neither padded nor turned into hours, so 245 gives 4:05 and 6000 gives 100:00.
    // The leading space is part of the suffix, and zero or less gives an empty suffix, so the
    // caller has nothing to trim.
    for (Case c : {Case{1440, " 24:00"}, Case{245, " 4:05"}, Case{59, " 0:59"}, Case{1, " 0:01"}, Case{0, ""},
                   Case{-3, ""}, Case{6000, " 100:00"}})
        EXPECT_EQ(countdownSuffix(c.missing), c.suffix) << c.missing;
}

TEST(ChargingUpgrade, ShrinksOnlyWhatIsStillMissing) {
    struct Case { std::int64_t atZero; int clock; int oldW, newW; std::int64_t rescaled; const char* what; };
    // What is missing now is scaled by newW / oldW and the clock is added back, because the result
    // is again counted from clock zero. At clock 200, 1000 leaves 800 missing, which halves to 400
    // and is stored as 600. In the fourth case 200 x 112 / 225 = 99.6 is cut to 99.
    for (Case c : {Case{1000, 0, 3600, 1800, 500, "no clock yet"},
                   Case{1000, 200, 3600, 1800, 600, "the clock stays, the 800 missing halve"},
                   Case{1000, 1500, 3600, 1800, 1500, "nothing missing any more"},
                   Case{200, 0, 225, 112, 99, "truncated"},
                   Case{1000, 0, 0, 0, 1000, "a full time of 0 has nothing to rescale"}})
        EXPECT_EQ(rescaledMissingAtZero(c.atZero, c.clock, missingNow(c.atZero, c.clock, c.oldW), c.oldW, c.newW),
                  c.rescaled)
            << c.what;
}

TEST(SavedNetworkTime, AddsTheClockWithinTheStoresRange) {
    EXPECT_EQ(networkTimeAtSave(1700000000, 95), 1700000095);
    // The sum would pass INT_MAX by 8 and stops there; wrapping round would store a negative time.
    EXPECT_EQ(networkTimeAtSave(INT_MAX - 2, 10), INT_MAX);
    EXPECT_EQ(saturated32(std::int64_t(INT_MIN) - 5), INT_MIN);
    EXPECT_EQ(saturated32(1440), 1440);
}

}  // namespace
}  // namespace zorvik
