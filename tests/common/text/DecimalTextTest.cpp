// Decimals read from texts: one grammar, "." whatever the locale, nothing beyond the number.
#include <gtest/gtest.h>

#include <optional>

#include "common/text/Numbers.hpp"

namespace zorvik::text {
namespace {

TEST(DecimalText, ReadsPlainAndExponentForms) {
    const std::pair<const char*, double> cases[] = {
        {"0", 0},       {"-3", -3},     {"2.5", 2.5},   {".5", 0.5},      {"5.", 5},
        {"1e-3", 1e-3}, {"1E+07", 1e7}, {"-0.25e2", -25}, {"007", 7},     {"1.234568e+07", 1.234568e7}};
    for (auto [text, value] : cases) {
        EXPECT_EQ(parseDecimalDouble(text), value) << text;
        EXPECT_EQ(parseDecimalFloat(text), float(value)) << text;
    }
}

TEST(DecimalText, RefusesWhatIsNotWhollyAFiniteDecimal) {
    for (const char* text : {"", "-", ".", "-.", " 1", "1 ", "+1", "2,5", "abc", "1.5x", "1e", "1e+", "e5", "1..2",
                             "0x10", "inf", "-inf", "nan", "infinity", "1e400", "--1"}) {
        EXPECT_EQ(parseDecimalDouble(text), std::nullopt) << text;
        EXPECT_EQ(parseDecimalFloat(text), std::nullopt) << text;
    }
    // Beyond a float but within a double.
    EXPECT_EQ(parseDecimalFloat("1e39"), std::nullopt);
    EXPECT_EQ(parseDecimalDouble("1e39"), 1e39);
}

// Each read starts afresh: nothing of a refused, longer or out-of-range text before it carries over.
TEST(DecimalText, ReadsInTurnDoNotLeakIntoEachOther) {
    const std::pair<const char*, std::optional<float>> turns[] = {
        {"123456789.5", 123456789.5f}, {"7", 7.0f}, {"1e39", std::nullopt}, {"2.5", 2.5f},
        {"abc", std::nullopt},         {"-1", -1.0f}, {"1e-3", 1e-3f},      {"5.", 5.0f}};
    for (int round = 0; round < 2; ++round)
        for (auto [text, value] : turns) EXPECT_EQ(parseDecimalFloat(text), value) << text;
    EXPECT_EQ(parseDecimalDouble("1e400"), std::nullopt);
    EXPECT_EQ(parseDecimalDouble("0.125"), 0.125);
}

}  // namespace
}  // namespace zorvik::text
