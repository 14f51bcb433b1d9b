// Texts break at '\n' and, within a wrap width, at spaces or between CJK characters.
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
        {"abcdefgh ij", 50, {"abcdefgh", "ij"}},
        {"exactly", 70, {"exactly"}},
        {"日本語の文章", 30, {"日本語", "の文章"}},
        {"Zorvik バージョン", 30, {"Zorvik", "バー", "ジョン"}},
        // Japanese lines never start with a full stop, a long vowel mark or a small kana, nor
        // end with an opening bracket.
        {"あいう。えお", 30, {"あい", "う。え", "お"}},
        {"あい（うえ）", 30, {"あい", "（う", "え）"}},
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
