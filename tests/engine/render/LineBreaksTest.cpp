// Texts break at '\n' and, within a wrap width, at spaces or between CJK characters, by the rules
// of Japanese line breaking, and no wrapped line holds one character alone.
#include <gtest/gtest.h>

#include "common/text/Utf8.hpp"
#include "engine/render/LineBreaks.hpp"

using namespace engine;

namespace {

// Ten pixels a character.
int tenEach(std::string_view line) {
    int width = 0;
    for (std::size_t at = 0; at < line.size(); at += zorvik::text::decode(line, at).length) width += 10;
    return width;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, LinesBreakAtNewlinesAndWrapToTheWidth) {
    const struct {
        std::string text;
        int wrap;
        Lines expected;
    } cases[] = {
        {"", 0, {""}},
        {"a\nb", 0, {"a", "b"}},
        {"a\n", 0, {"a", ""}},
        {"one two three", 0, {"one two three"}},
        {"one two three", 80, {"one two", "three"}},
        {"one two three", 50, {"one", "two", "three"}},
        {"one two\nthree four", 80, {"one two", "three", "four"}},
        // A word wider than the whole width is cut at it, and never into nothing.
        {"abcdefgh ij", 50, {"abcde", "fgh", "ij"}},
        {"ab ........", 30, {"ab", "...", "...", ".."}},
        {"abc", 5, {"a", "b", "c"}},
        {"exactly", 70, {"exactly"}},
        {"日本語の文章", 30, {"日本語", "の文章"}},
        {"Zorvik バージョン", 30, {"Zor", "vik", "バー", "ジョン"}},
        {"Zorvik バージョン", 60, {"Zorvik", "バージョン"}},
        // Japanese lines never start with a full stop, a long vowel mark, a small kana or a
        // closing mark, nor end with an opening bracket.
        {"あいう。えおか", 30, {"あい", "う。え", "おか"}},
        {"あい（うえ）", 30, {"あい", "（う", "え）"}},
        {"あいうえっか", 30, {"あいう", "えっか"}},
        {"あいうリセットえ」", 30, {"あいう", "リセッ", "トえ」"}},
        // A katakana word keeps together where it fits on a line; cut, it keeps the rules.
        {"データをリセット", 50, {"データを", "リセット"}},
        {"あいうリセット", 60, {"あいう", "リセット"}},
        {"あいう」」", 30, {"あい", "う」」"}},
        {"ab (c)", 40, {"ab", "(c)"}},
        // No line of a wrapped text holds one character alone: the line above gives one up.
        {"あいう。えお", 30, {"あい", "う。", "えお"}},
        {"あいもらう", 40, {"あいも", "らう"}},
        {"one two a", 70, {"one", "two a"}},
        // unless the line above would be left one character alone, or the pair would not fit.
        {"abcdefgh i", 80, {"abcdefgh", "i"}},
        {"abcdefghi", 80, {"abcdefgh", "i"}},
        {"あいう", 10, {"あ", "い", "う"}},
        {"あいう", 20, {"あい", "う"}},
    };
    for (const auto& c : cases) EXPECT_EQ(layoutLines(c.text, c.wrap, tenEach), c.expected) << c.text << " / " << c.wrap;
}

TEST(TextLayout, Utf8DecodesAndSurvivesBrokenBytes) {
    EXPECT_EQ(zorvik::text::decode("Ж", 0).value, U'Ж');
    EXPECT_EQ(zorvik::text::decode("Ж", 0).length, 2u);
    EXPECT_EQ(zorvik::text::decode("語", 0).length, 3u);
    EXPECT_EQ(zorvik::text::decode("\xF0\x9F\x98\x80", 0).value, U'\U0001F600');
    EXPECT_EQ(zorvik::text::decode("\xE8\x61", 0).value, U'\uFFFD');
    EXPECT_EQ(zorvik::text::decode("\xE8", 0).length, 1u);
}

}  // namespace
