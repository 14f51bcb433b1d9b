/*
 * Pins down the shop's arithmetic and cycling rules as plain function calls, with no world or
 * scene behind them.
 */
#include "game/menu/shop/ShopRules.hpp"

#include "game/menu/MenuRules.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zorvik {
namespace {

// 250 doubled sixty times is about 2.9e20, beyond the 64-bit limit of about 9.2e18, and a plain
// shift by 255 would be undefined.
TEST(UpgradePrice, SaturatesInsteadOfOverflowing) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(upgradePrice(250, 60), Limits::max());
    EXPECT_EQ(upgradePrice(250, 255), Limits::max());
    EXPECT_EQ(upgradePrice(-250, 255), Limits::min());
    EXPECT_EQ(upgradePrice(0, 255), 0);
}

TEST(Detectors, TheShopKnowsFive) {
    // 5 and -1 are the first numbers outside either end.
    for (auto [number, known] : {std::pair{0, true}, {4, true}, {5, false}, {-1, false}})
        EXPECT_EQ(isDetector(number), known) << number;
}

TEST(RoundLength, CyclesFiveTenTwentyAndTheDevelopersOneMovesToFive) {
    for (auto [now, next] : {std::pair{5, 10}, {10, 20}, {20, 5}, {1, 5}}) EXPECT_EQ(nextRoundLength(now), next) << now;
}

TEST(Background, AlternatesOneAndTwoAndStartsAtOne) {
    for (auto [now, next] : {std::pair{0, 1}, {1, 2}, {2, 1}, {7, 1}}) EXPECT_EQ(nextBackground(now), next) << now;
}

}  // namespace
}  // namespace zorvik
