/*
 * Checks the round's plain calculations without a scene or frames: names, limits, clock and points
 * texts, minimap and inventory places, and the lists of finds. Most tests run a table of inputs
 * and expected results, chosen around the edges where a rule changes. The same rules show up in
 * the tests that play whole rounds, so a change here usually shows there too.
 */
#include "game/round/RoundRules.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Log.hpp"

namespace zorvik {
namespace {

TEST(ExtraObjectNames, BatchAndCloneStandSideBySide) {
    struct Case { int batch, clone; const char* name; };
    // The two numbers are joined without a separator, so 12 and 3 give "Dodatkowy123". Names stay
    // distinct only while the clone number is a single digit, because then the last digit is
    // always the clone.
    for (Case c : {Case{0, 0, "Dodatkowy00"}, Case{0, 9, "Dodatkowy09"}, Case{1, 0, "Dodatkowy10"},
                   Case{12, 3, "Dodatkowy123"}, Case{29, 9, "Dodatkowy299"}})
        EXPECT_EQ(extraObjectName(c.batch, c.clone), c.name);
}

TEST(ExtraObjectNames, ThreeHundredClonesOfLevelThreeAreDistinct) {
    std::set<std::string> names;
    for (int b = 0; b < 30; ++b)
        for (int k = 0; k < 10; ++k) names.insert(extraObjectName(b, k));
    EXPECT_EQ(names.size(), 300u);
}

TEST(FindValues, OnlyTheLowSixteenBitsCountAsASignedNumber) {
    struct Case { int value, counted; };
    // Values outside the signed range wrap by 65536: 40000 - 65536 = -25536 and 70000 - 65536 =
    // 4464.
    for (Case c : {Case{12, 12}, Case{0, 0}, Case{-5, -5}, Case{32767, 32767}, Case{32768, -32768},
                   Case{40000, -25536}, Case{70000, 4464}, Case{65536, 0}})
        EXPECT_EQ(lowSixteenBits(c.value), c.counted) << c.value;
}

TEST(Readings, StayWithinOneToOneHundredFifty) {
    struct Case { int drawn, shown; };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{-3, 1}, Case{75, 75}, Case{150, 150}, Case{151, 150}, Case{153, 150}})
        EXPECT_EQ(limitReading(c.drawn), c.shown) << c.drawn;
}

TEST(Clock, ShowsMinutesAndTwoDigitSeconds) {
    struct Case { float seconds; const char* text; };
    // Part seconds are cut off and not rounded, so 299.9 shows 4:59 and 59.99 shows 0:59; a time
    // just below zero shows 0:00.
    for (Case c : {Case{300.2f, "5:00"}, Case{299.9f, "4:59"}, Case{65, "1:05"}, Case{545, "9:05"},
                   Case{59.99f, "0:59"}, Case{0.05f, "0:00"}, Case{600, "10:00"},
                   Case{-0.01f, "0:00"}})
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
}

// Stored numbers at the edges never reach a cast or a sum that overflows.
TEST(Clock, ATimeTooLargeForWholeMinutesShowsTheLargestClock) {
    // The first value is three billion minutes, more than an int holds. Infinity and not-a-number
    // have to end in the same fixed text.
    const float huge[] = {3e9f * 60, 1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float seconds : huge) EXPECT_EQ(clockText(seconds), "99999:59") << seconds;
}

TEST(Points, ASumBeyondTheIntRangeSaturates) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case { int points, added, sum; };
    // Sums stop at the limits of int: five below the maximum plus 20 gives the maximum. Signed
    // overflow would be undefined behaviour, so the limit must be applied before or without an int
    // sum.
    for (Case c : {Case{100, 20, 120}, Case{kMax - 5, 20, kMax}, Case{kMax, 1, kMax}, Case{kMin + 3, -20, kMin},
                   Case{-50, 20, -30}})
        EXPECT_EQ(addedPoints(c.points, c.added), c.sum) << c.points << " + " << c.added;
}

// A level stands for ten batches. 214748364 gives 2147483640, which still fits an int, while one
// level more would need 2147483650 and is refused, as are negative levels.
TEST(Detection, ALevelWhoseBatchesWouldOverflowIsRefusedWithAWarning) {
    struct Case { int stored, batches; bool warned; };
    for (Case c : {Case{0, 0, false}, Case{3, 30, false}, Case{10, 100, false}, Case{214748364, 2147483640, false},
                   Case{214748365, 0, true}, Case{std::numeric_limits<int>::max(), 0, true}, Case{-1, 0, true}}) {
        // A new capture for each case keeps one case's warning from counting for the next.
        engine::Log::Capture log;
        EXPECT_EQ(detectionBatches(c.stored), c.batches) << c.stored;
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "Stored detection level " + std::to_string(c.stored) +
                                                              " is out of range; no extra finds"),
                  c.warned)
            << c.stored;
    }
}

TEST(PointsAdded, PositiveValuesGetAPlusSign) {
    EXPECT_EQ(pointsAddedText(12), "+12");
    EXPECT_EQ(pointsAddedText(0), "+0");
    EXPECT_EQ(pointsAddedText(-5), "-5");
}

TEST(Minimap, TheFieldCentreIsTheMapCentre) {
    EXPECT_EQ(minimapPoint(100, 50), (engine::Vector2{0, 0}));
    // The two axes scale differently: 175 to the right of the centre and 185 above it both become
    // 100 on the map.
    engine::Vector2 corner = minimapPoint(275, 235);
    EXPECT_FLOAT_EQ(corner.x, 100);
    EXPECT_FLOAT_EQ(corner.y, 100);
}

TEST(InventoryGrid, PauseFormHoldsSevenInItsFirstColumn) {
    std::vector<engine::Vector2> grid = inventoryGrid(8, false);
    ASSERT_EQ(grid.size(), 8u);
    EXPECT_FLOAT_EQ(grid[0].x, -9.45f);
    EXPECT_FLOAT_EQ(grid[0].y, 3.3f);
    // Rows are 1.5 apart, so the seventh lies at 3.3 - 6 * 1.5 = -5.7. The first column starts one
    // row lower than the others, which start at 4.8, and so holds seven instead of eight.
    EXPECT_NEAR(grid[6].y, -5.7f, 1e-4);
    EXPECT_FLOAT_EQ(grid[6].x, -9.45f);
    EXPECT_FLOAT_EQ(grid[7].x, -9.45f + 1.93f);
    EXPECT_FLOAT_EQ(grid[7].y, 4.8f);
}

TEST(InventoryGrid, SeventhKindStillFitsTheFirstColumn) {
    std::vector<engine::Vector2> grid = inventoryGrid(7, false);
    for (engine::Vector2 p : grid) EXPECT_FLOAT_EQ(p.x, -9.45f);
}

TEST(InventoryGrid, EndOfRoundFormFillsTwoColumnsOfEightWithSixteen) {
    std::vector<engine::Vector2> grid = inventoryGrid(16, true);
    for (int i = 0; i < 16; ++i) {
        // In this form the first column starts at 4.8 too, so index 7 ends the first column at
        // -5.7 and index 8 opens the second, 1.93 further right.
        EXPECT_FLOAT_EQ(grid[std::size_t(i)].x, i < 8 ? -9.45f : -9.45f + 1.93f) << i;
        EXPECT_NEAR(grid[std::size_t(i)].y, 4.8f - 1.5f * float(i % 8), 1e-4) << i;
    }
}

TEST(InventoryGrid, NoKindsNoPictures) { EXPECT_TRUE(inventoryGrid(0, false).empty()); }

TEST(Finds, TheSameKindTwiceIsOneEntryWithCountTwo) {
    std::vector<std::string> names;
    std::vector<int> counts;
    addFind(names, counts, "Przedmiot7");
    addFind(names, counts, "Przedmiot3");
    // The repeat raises the count at the name's existing index; names and counts must stay equally
    // long and in step.
    addFind(names, counts, "Przedmiot7");
    EXPECT_EQ(names, (std::vector<std::string>{"Przedmiot7", "Przedmiot3"}));
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
}

TEST(Finds, RoundFindsMergeIntoTheMenuInOrder) {
    Finds menu{{"P", "Q"}, {2, 1}};
    // Q is matched by name and not by position: 1 + 3 = 4, while R is appended with its count.
    mergeFinds(menu, Finds{{"Q", "R"}, {3, 1}});
    EXPECT_EQ(menu.names, (std::vector<std::string>{"P", "Q", "R"}));
    EXPECT_EQ(menu.counts, (std::vector<int>{2, 4, 1}));
}

TEST(Finds, AnEmptyRoundLeavesTheMenuAlone) {
    Finds menu{{"P"}, {2}};
    mergeFinds(menu, Finds{});
    EXPECT_EQ(menu.names, (std::vector<std::string>{"P"}));
    EXPECT_EQ(menu.counts, (std::vector<int>{2}));
}

}  // namespace
}  // namespace zorvik
