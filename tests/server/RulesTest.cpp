// The server's own rules: credible scores, device identifiers, the access code.
#include <gtest/gtest.h>

#include "server/rules/PlayerRules.hpp"

namespace zorvik::scores {
namespace {

TEST(ScoreRulesTest, AScoreOutsideTheBoundCountsAsNothing) {
    // Keeps two outcomes apart: 0 for a whole number outside the bound, no value for text that is
    // not a plain whole number.
    struct Case {
        std::string text;
        std::optional<std::int32_t> score;
    };
    // 250000 is the last score that counts. 2147483648 is one more than 32 bits hold, and the
    // twenty-digit number does not fit in 64 bits either; both are still numbers and give 0. A
    // leading space, a plus sign or a fraction makes the text no number.
    for (const Case& c : {Case{"0", 0}, Case{"1", 1}, Case{"250000", 250000}, Case{"250001", 0}, Case{"-1", 0},
                          Case{"2147483648", 0}, Case{"-99999999999999999999", 0}, Case{"", std::nullopt},
                          Case{"12a", std::nullopt}, Case{" 12", std::nullopt}, Case{"+12", std::nullopt},
                          Case{"1.5", std::nullopt}}) {
        EXPECT_EQ(credibleScore(c.text), c.score) << "[" << c.text << "]";
    }
}

TEST(DeviceIdTest, IsShortPrintableText) {
    EXPECT_TRUE(isDeviceId("0123456789abcdef0123456789abcdef"));
    // 128 characters are the longest identifier accepted, 129 the shortest refused for its length.
    EXPECT_TRUE(isDeviceId(std::string(128, 'a')));
    EXPECT_FALSE(isDeviceId(std::string(129, 'a')));
    EXPECT_FALSE(isDeviceId(""));
    EXPECT_FALSE(isDeviceId("ab\ncd"));
    // C3 opens a two-byte character whose second byte is missing, so the text is not valid UTF-8.
    EXPECT_FALSE(isDeviceId("ab\xC3"));
}

TEST(AccessCodeTest, OnlyTheExactCodeIsAccepted) {
    const std::string code = "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc";
    EXPECT_TRUE(isAccessCode(code, code));
    EXPECT_FALSE(isAccessCode(code + "c", code));
    // The code has 45 characters, so this one lacks just the last; a correct beginning is not
    // enough.
    EXPECT_FALSE(isAccessCode(code.substr(0, 44), code));
    EXPECT_FALSE(isAccessCode("", code));
    // Two empty texts are equal and still refused, so an empty expected code admits nobody.
    EXPECT_FALSE(isAccessCode("", ""));
    // Same length, with one character changed at either end, so the comparison has to cover the
    // whole code.
    std::string first = code, last = code;
    first[0] = 'X';
    last.back() = 'X';
    EXPECT_FALSE(isAccessCode(first, code));
    EXPECT_FALSE(isAccessCode(last, code));
}

}  // namespace
}  // namespace zorvik::scores
