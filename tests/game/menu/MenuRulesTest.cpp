// The menu's sharp rules: first language, charge times and prices by level, the texts of the
// version and the day, round lengths, switches and the cycling language button.
#include <gtest/gtest.h>

#include <limits>

#include "engine/services/Services.hpp"
#include "game/languages/UruchomGre.hpp"
#include "game/menu/MenuRules.hpp"
#include "game/storage/RoundLength.hpp"

using namespace zorvik;

// Checks the menu's rules as plain functions, without a scene or stored settings. Each takes its
// values and returns a result, so the tests are independent of each other and of order. Most are
// tables of inputs with expected results, chosen at the edges where a rule rounds, clamps or falls
// back to a default.
TEST(MenuRules, FirstLanguageTableDiffersFromTheBootScenes) {
    struct Case {
        const char* language;
        int menu, boot;
    };
    // The tables part at Czech (4 against 1) and Turkish (1 against 5). Languages without a column
    // fall back to 1 in both.
    const Case cases[] = {{"Polish", 0, 0},  {"German", 2, 2},  {"Russian", 3, 3},   {"Czech", 4, 1},
                          {"Turkish", 1, 5}, {"Japanese", 1, 1}, {"English", 1, 1}, {"Unknown", 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(menuLanguageColumn(c.language), c.menu) << c.language;
        EXPECT_EQ(bootLanguageColumn(c.language), c.boot) << c.language;
    }
}

TEST(MenuRules, ChargeTimeHalvesWithEveryLevelTruncated) {
    struct Case {
        int initial, level, expected;
    };
    // Level 3 divides by 8, so 3600 gives 450; 3599 / 2 = 1799.5 drops to 1799. Level 40 is past
    // the width of a 32-bit shift and still has to give 0.
    const Case cases[] = {{3600, 0, 3600}, {3600, 1, 1800}, {3600, 3, 450}, {3599, 1, 1799}, {1000, 3, 125},
                          {7, 2, 1}, {3600, 40, 0}};
    for (const Case& c : cases) EXPECT_EQ(chargeTimeAtLevel(c.initial, c.level), c.expected) << c.initial << "@" << c.level;
}

TEST(MenuRules, PricesDoubleWithEveryLevelAndNeverOverflow) {
    struct Case {
        std::int16_t base;
        int level;
        std::int64_t expected;
    };
    // 32767 * 2^20 no longer fits 32 bits, and 250 * 2^200 stops at the largest 64-bit value
    // instead of wrapping.
    const Case cases[] = {
        {250, 0, 250},
        {250, 1, 500},
        {250, 3, 2000},
        {32767, 20, 34358689792},
        {250, 200, std::numeric_limits<std::int64_t>::max()},
        {-5, 1, -10},
    };
    for (const Case& c : cases) EXPECT_EQ(upgradePrice(c.base, c.level), c.expected) << c.base << "@" << c.level;
}

TEST(MenuRules, StoredValuesAreKeptInTheirRanges) {
    EXPECT_EQ(clampLevel(-3, 5), 0);
    EXPECT_EQ(clampLevel(3, 5), 3);
    EXPECT_EQ(clampLevel(99, 5), 5);
    // A level may equal its maximum, but a detector is an index: with 5 of them the highest is 4.
    EXPECT_EQ(clampDetector(-1, 5), 0);
    EXPECT_EQ(clampDetector(7, 5), 4);
    struct Case {
        int stored, length;
    };
    // 1, 5, 10 and 20 stand as they are; the other values become 10, not the nearest length.
    const Case lengths[] = {{1, 1}, {5, 5}, {10, 10}, {20, 20}, {0, 10}, {15, 10}, {-5, 10}, {1000, 10}};
    for (const Case& c : lengths) EXPECT_EQ(roundLength(c.stored), c.length) << c.stored;
}

TEST(MenuRules, VersionAndDayTexts) {
    EXPECT_EQ(versionSuffix("1234"), " 1.2.3.4");
    EXPECT_EQ(versionSuffix("2012"), " 2.0.1.2");
    // Only the first four characters are shown.
    EXPECT_EQ(versionSuffix("10031"), " 1.0.0.3");
    EXPECT_EQ(versionSuffix("12"), " 1.2");  // a short version shows what it has
    EXPECT_EQ(dayMonth({2024, 4, 1}), "01-04");
    EXPECT_EQ(dayMonth({2026, 12, 24}), "24-12");
}

TEST(MenuRules, SwitchesAndTheCyclingLanguageButton) {
    EXPECT_EQ(flippedSwitch("ON"), "OFF");
    EXPECT_EQ(flippedSwitch("OFF"), "ON");
    // Whatever is not exactly "ON" counts as off, lower case included.
    EXPECT_EQ(flippedSwitch(""), "ON");
    EXPECT_EQ(flippedSwitch("on"), "ON");
    int column = 0;
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) seen.push_back(column = nextLanguage(column, 7));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    EXPECT_EQ(nextLanguage(7, 7), 0);  // from the April-fool column back to the first
    EXPECT_EQ(nextLanguage(-4, 7), 0);
}
