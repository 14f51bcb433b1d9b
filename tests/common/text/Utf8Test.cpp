// The one UTF-8 codec: code points counted, cut and dropped whole, a bad byte read alone as U+FFFD,
// and the strict count that refuses what is not UTF-8.
#include <gtest/gtest.h>

#include <vector>

#include "common/text/Utf8.hpp"

namespace zorvik::text {
namespace {

// Exercises two readings of the same bytes: codePointCount gives no count at all for malformed
// text, while decode, forEachCodePoint, length, prefix and dropLast carry on and take a bad byte
// as one character. The refused samples cover a value past U+10FFFF, a lead byte without its
// continuation, overlong forms, a surrogate and stray bytes. Code that must reject bad input needs
// the strict count, as the others report no error.
TEST(Utf8Test, CountsCodePointsAndRefusesWhatIsNotUtf8) {
    struct Case {
        std::string text;
        std::optional<std::size_t> count;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 3}, Case{"żółw", 4}, Case{"\xE6\x97\xA5\xE6\x9C\xAC", 2},
          Case{"\xF0\x9F\x8E\xAE", 1}, Case{"\xF4\x8F\xBF\xBF", 1}, Case{"\xF4\x90\x80\x80", std::nullopt},
          Case{"\xC3", std::nullopt}, Case{"\xC0\x80", std::nullopt}, Case{"\xE0\x80\xAF", std::nullopt},
          Case{"\xED\xBF\xBF", std::nullopt}, Case{"\x80", std::nullopt}, Case{"\xFF", std::nullopt}}) {
        EXPECT_EQ(codePointCount(c.text), c.count) << c.text;
        // codePointsOfValid is asked only about text the strict count has accepted, and must then
        // agree with it.
        if (c.count) {
            EXPECT_EQ(codePointsOfValid(c.text), *c.count) << c.text;
        }
    }
}

TEST(Utf8Test, EachBadByteIsOneReplacementCharacter) {
    struct Case {
        std::string text;
        std::u32string decoded;
    };
    for (const Case& c :
         {Case{"a\x80"
               "b",
               U"a\uFFFDb"},
          Case{"\xC3", U"\uFFFD"}, Case{"\xC0\x80", U"\uFFFD\uFFFD"}, Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
          Case{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, Case{"\xE8\x61", U"\uFFFDa"},
          Case{"\xFF\xFE", U"\uFFFD\uFFFD"}, Case{"ż\xC5", U"ż\uFFFD"}, Case{"\xEF\xBF\xBD", U"\uFFFD"}}) {
        std::u32string decoded;
        for (std::size_t at = 0; at < c.text.size();) {
            const CodePoint point = decode(c.text, at);
            decoded += point.value;
            // The length must be at least 1 for a bad byte as well, or this loop would never end.
            // For "\xE8\x61" it is 1, so the "a" after the broken lead byte is read on its own.
            at += point.length;
        }
        EXPECT_EQ(decoded, c.decoded) << c.text;
        std::u32string visited;
        // The visitor has to give the same sequence as the decode loop above, bad bytes included.
        forEachCodePoint(c.text, [&](char32_t point) { visited += point; });
        EXPECT_EQ(visited, c.decoded) << c.text;
        EXPECT_EQ(length(c.text), c.decoded.size()) << c.text;
    }
    EXPECT_FALSE(
        codePointCount("a\x80"
                       "b"))
        << "the strict count refuses a bad byte";
    EXPECT_EQ(codePointCount("\xEF\xBF\xBD"), 1u) << "a replacement character that was sent is valid";
}

TEST(Utf8Test, CuttingAndDroppingTakeWholeCharacters) {
    // Two characters here are four bytes; a cut after two bytes would keep only "ż".
    EXPECT_EQ(prefix("żółw", 2), "żó");
    EXPECT_EQ(prefix("żółw", 9), "żółw");
    EXPECT_EQ(prefix("żółw", 0), "");
    EXPECT_EQ(prefix("a\xC3"
                     "b",
                     2),
              "a\xC3")
        << "a bad byte is one character";
    EXPECT_EQ(dropLast("żółw"), "żół");
    EXPECT_EQ(dropLast("語"), "");
    EXPECT_EQ(dropLast(""), "");
    EXPECT_EQ(dropLast("ab\x80"), "ab") << "a stray continuation byte goes alone";
    // Steps back over three continuation bytes to the lead byte, so all four bytes go together.
    EXPECT_EQ(dropLast("a\xF0\x9F\x8E\xAE"), "a");
    // Only the control characters go, tab, line feed, DEL and ESC; the "[2J" after ESC is ordinary
    // text and stays.
    EXPECT_EQ(printable("a\tb\nc\x7F\x1B[2Jż"), "abc[2Jż");
}

}  // namespace
}  // namespace zorvik::text
