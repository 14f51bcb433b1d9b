#include "game/menu/shop/ShopRules.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zorvik {
namespace {

TEST(UpgradePrice, DoublesWithEveryLevelFromTheBasePrice) {
    struct Case { std::int16_t base; int level; std::int64_t price; };
    for (Case c : {Case{250, 0, 250}, Case{250, 1, 500}, Case{250, 2, 1000}, Case{250, 3, 2000},
                   Case{1500, 5, 48000}, Case{32767, 20, 34358689792}, Case{0, 7, 0}, Case{-100, 2, -400}})
        EXPECT_EQ(upgradePrice(c.base, c.level), c.price) << c.base << " at " << c.level;
}

TEST(UpgradePrice, IsTruncatedFromSinglePrecision) {
    // 32767 x 2^40 is exact in float (a 15-bit mantissa), 3001 x 2^30 too; the float product is
    // what counts, not a 64-bit multiplication.
    EXPECT_EQ(upgradePrice(32767, 40), std::int64_t(32767) << 40);
    EXPECT_EQ(upgradePrice(3001, 30), std::int64_t(3001) << 30);
}

TEST(UpgradePrice, SaturatesInsteadOfOverflowing) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(upgradePrice(250, 60), Limits::max());
    EXPECT_EQ(upgradePrice(250, 255), Limits::max());
    EXPECT_EQ(upgradePrice(-250, 255), Limits::min());
    EXPECT_EQ(upgradePrice(0, 255), 0);
}

TEST(StoredChoices, LevelsAndDetectorsStayInTheirRanges) {
    struct Case { int stored, highest, level; };
    for (Case c : {Case{0, 5, 0}, Case{3, 5, 3}, Case{5, 5, 5}, Case{6, 5, 5}, Case{1000000, 5, 5}, Case{-3, 5, 0},
                   Case{2, 0, 0}})
        EXPECT_EQ(clampLevel(c.stored, c.highest), c.level) << c.stored;
    for (auto [stored, detector] : {std::pair{0, 0}, {4, 4}, {5, 4}, {-1, 0}, {99, 4}})
        EXPECT_EQ(clampDetector(stored), detector) << stored;
    EXPECT_TRUE(isDetector(0));
    EXPECT_TRUE(isDetector(4));
    EXPECT_FALSE(isDetector(5));
    EXPECT_FALSE(isDetector(-1));
}

TEST(RoundLength, ReadsAsOneOfTheKnownLengths) {
    for (auto [stored, minutes] : {std::pair{1, 1}, {5, 5}, {10, 10}, {20, 20}, {0, 10}, {7, 10}, {-5, 10}, {600, 10}})
        EXPECT_EQ(roundLengthMinutes(stored), minutes) << stored;
}

TEST(RoundLength, CyclesFiveTenTwentyAndTheDevelopersOneMovesToFive) {
    for (auto [now, next] : {std::pair{5, 10}, {10, 20}, {20, 5}, {1, 5}}) EXPECT_EQ(nextRoundLength(now), next) << now;
}

TEST(Background, AlternatesOneAndTwoAndStartsAtOne) {
    for (auto [now, next] : {std::pair{0, 1}, {1, 2}, {2, 1}, {7, 1}}) EXPECT_EQ(nextBackground(now), next) << now;
}

}  // namespace
}  // namespace zorvik
