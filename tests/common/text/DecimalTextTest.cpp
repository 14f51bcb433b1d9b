// Decimals read from texts: one grammar, "." whatever the locale, nothing beyond the number.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "common/text/Numbers.hpp"

namespace zorvik::text {
namespace {

// Each side of every length the quick way writes, and the values it leaves to std::to_chars.
TEST(DecimalText, WholeNumbersAreWrittenAsTheirDigits) {
    using Limits = std::numeric_limits<long long>;
    for (long long value : {0LL, 7LL, 9LL, 10LL, 42LL, 99LL, 100LL, 305LL, 999LL, 1000LL, 1010LL, 9999LL, 10000LL,
                            123456LL, -1LL, -9999LL, Limits::max(), Limits::min()}) {
        char text[24];
        EXPECT_EQ(std::string(text, writeWhole(text, value)), std::to_string(value));
    }
}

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
