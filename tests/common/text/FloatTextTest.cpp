// Float texts of the store: general form, seven significant digits, "." whatever the locale.
#include <gtest/gtest.h>

#include <string>

#include "common/text/Numbers.hpp"

namespace zorvik::text {
namespace {

// Pins the switch between plain and exponent form: 1234567 has seven digits and stays plain,
// 12345678 has eight and is rounded to 1.234568e+07, while small values switch between 0.0001 and
// 1e-05.
TEST(FloatTextTest, WritesTheGeneralFormWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {111111.0f, "111111"}, {-12.5f, "-12.5"}, {40.0f, "40"},         {-3.0f, "-3"},
        {0.1f, "0.1"},         {1234567.0f, "1234567"}, {12345678.0f, "1.234568e+07"}, {0.0001f, "0.0001"},
        {0.00001f, "1e-05"},   {3.14159265f, "3.141593"}};
    for (auto [value, text] : cases) EXPECT_EQ(formatFloat(value), text) << text;
}

TEST(FloatTextTest, ReadsWhatItWritesAndRefusesOtherText) {
    // The text survives the round trip, not each original float: 12345678 was already rounded to
    // 12345680 when written.
    for (const char* text : {"111111", "-12.5", "1.234568e+07", "1e-05", "0"})
        EXPECT_EQ(formatFloat(*parseFloat(text)), text) << text;
    for (const char* text : {"", " 1", "1 ", "+1", "2,5", "abc", "1.5x", "BLAD"})
        EXPECT_EQ(parseFloat(text), std::nullopt) << text;
}

}  // namespace
}  // namespace zorvik::text
