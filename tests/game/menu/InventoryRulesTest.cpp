/*
 * Checks the pure rules behind the menu's inventory with tables of inputs and expected results:
 * sale prices and totals, places on the grid, the camera size for an open panel, counts read from
 * storage, and selling out of a list. The rules are called directly, with no scene and no stored
 * settings. A MenuInventory keeps names and counts as parallel lists, so a sale that empties an
 * entry must take it out of both.
 */
#include "game/menu/inventory/InventoryRules.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace zorvik {
namespace {

TEST(SalePrice, RoundsHalvesToEvenWithinTheValuesRange) {
    struct Case { std::int16_t value; float multiplier; std::int16_t price; };
    // The ties show the rounding: 7 x 1.5 = 10.5 goes down to 10, while 5 x 1.5 = 7.5 goes up to
    // 8. 30000 x 2 = 60000 does not fit in 16 bits and stops at 32767 instead of turning negative.
    for (Case c : {Case{7, 1.5f, 10}, Case{5, 1.5f, 8}, Case{20, 1.0f, 20}, Case{3, 0.5f, 2}, Case{1, 0.5f, 0},
                   Case{10, 1.26f, 13}, Case{30000, 2.0f, 32767}, Case{-30000, 2.0f, -32768}, Case{0, 3.0f, 0}})
        EXPECT_EQ(salePrice(c.value, c.multiplier), c.price) << c.value << " x " << c.multiplier;
    // NaN has no integer value and converting it is undefined, so the rule must catch it before
    // the cast.
    EXPECT_EQ(salePrice(10, std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MenuGrid, ColumnsOfEightFromTheTopLeft) {
    struct Case { int index; float x, y; };
    // Index 9 is column 9 / 8 = 1 and row 9 % 8 = 1: x = -9.45 + 1.95 = -7.5 and y = 4.8 - 1.5 =
    // 3.3.
    for (Case c : {Case{0, -9.45f, 4.8f}, Case{1, -9.45f, 3.3f}, Case{7, -9.45f, -5.7f}, Case{8, -7.5f, 4.8f},
                   Case{9, -7.5f, 3.3f}, Case{16, -5.55f, 4.8f}}) {
        engine::Vector2 p = menuGridOffset(c.index);
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.index;
        EXPECT_NEAR(p.y, c.y, 1e-4) << c.index;
    }
}

TEST(OpenPanelCamera, FitsTheScreenFitsSizesWithinATolerance) {
    struct Case { float outside, open; };
    // 5, 6.05 and 6.86 have their own additions (1.7, 2.2 and 2.45); 6.0 and 4.0 match none of
    // them and get 3. The last two cases miss a known size by a hair, as computed floats do, and
    // must still get its addition.
    for (Case c : {Case{5.0f, 6.7f}, Case{6.05f, 8.25f}, Case{6.86f, 9.31f}, Case{6.0f, 9.0f}, Case{4.0f, 7.0f},
                   Case{5.002f, 6.702f}, Case{6.0499f, 8.2499f}})
        EXPECT_NEAR(openPanelCameraSize(c.outside), c.open, 1e-4) << c.outside;
}

TEST(StoredCounts, AreWholeAtLeastOneAndOnePerName) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(countsForNames({2.0f, 1.0f}, 2), (std::vector<int>{2, 1}));
    // 3.7 is cut to 3, and names without a stored count get 1. In the next case the surplus counts
    // are dropped.
    EXPECT_EQ(countsForNames({3.7f}, 3), (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(countsForNames({4.0f, 5.0f, 6.0f}, 1), (std::vector<int>{4}));
    // Zero, negative and NaN counts are raised to 1, and 1e30 stops at INT_MAX because an int
    // cannot hold it.
    EXPECT_EQ(countsForNames({0.0f, -4.0f, nan, 1e30f}, 4), (std::vector<int>{1, 1, 1, INT_MAX}));
}

TEST(Selling, OneOfManyAllOfManyTheLastAndAnUnknownName) {
    struct Case { bool all; const char* name; bool found, removed; int sold, left; std::vector<std::string> names;
                  std::vector<int> counts; };
    // Selling one piece of an entry that holds just one removes it, the same as selling all. An
    // unknown name leaves both lists as they were.
    for (const Case& c : {Case{false, "Q", true, false, 1, 2, {"P", "Q", "R"}, {1, 2, 4}},
                          Case{true, "Q", true, true, 3, 0, {"P", "R"}, {1, 4}},
                          Case{false, "P", true, true, 1, 0, {"Q", "R"}, {3, 4}},
                          Case{true, "P", true, true, 1, 0, {"Q", "R"}, {3, 4}},
                          Case{false, "X", false, false, 0, 0, {"P", "Q", "R"}, {1, 3, 4}}}) {
        MenuInventory inventory{{"P", "Q", "R"}, {1, 3, 4}};
        SaleOutcome out = sellFrom(inventory, c.name, c.all);
        EXPECT_EQ(out.found, c.found) << c.name << c.all;
        EXPECT_EQ(out.removed, c.removed) << c.name << c.all;
        EXPECT_EQ(out.sold, c.sold) << c.name << c.all;
        EXPECT_EQ(out.left, c.left) << c.name << c.all;
        EXPECT_EQ(inventory.names, c.names) << c.name << c.all;
        EXPECT_EQ(inventory.counts, c.counts) << c.name << c.all;
    }
}

TEST(Selling, TheFirstOfTwoEqualNamesIsSold) {
    // Only the first "P" goes from 2 to 1; the later one keeps its 5, since the search stops at
    // the first match.
    MenuInventory inventory{{"P", "Q", "P"}, {2, 1, 5}};
    sellFrom(inventory, "P", false);
    EXPECT_EQ(inventory.counts, (std::vector<int>{1, 1, 5}));
}

TEST(SaleTotal, CannotWrap) {
    EXPECT_EQ(saleTotal(3, 10) + saleTotal(1, 20), 50);
    // The product far exceeds an int, so the factors must be widened to 64 bits before they are
    // multiplied, not after.
    EXPECT_EQ(saleTotal(INT_MAX, 32767), std::int64_t(INT_MAX) * 32767);
    EXPECT_EQ(saleTotal(2, -5), -10);
}

}  // namespace
}  // namespace zorvik
