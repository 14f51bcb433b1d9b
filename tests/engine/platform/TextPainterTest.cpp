// Texts are painted with a font per script, wrapped and aligned as their style asks.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/sdl/SdlLibraries.hpp"
#include "engine/platform/sdl/TextPainter.hpp"

using namespace engine;

namespace {

// Compares row by row and just the w * 4 bytes that hold pixels, because the pitch may include
// padding whose content means nothing. Both surfaces must have four bytes per pixel. The sizes are
// checked first, or rows of the smaller picture would be read past their end.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, std::size_t(a.w) * 4) != 0)
            return false;
    return true;
}

// Alpha of the pixel; the painter draws white with coverage in alpha.
int inkAt(const SDL_Surface& s, int x, int y) {
    // Rows are `pitch` bytes apart, which can be more than w * 4; the alpha is the last of a
    // pixel's four bytes.
    return static_cast<const Uint8*>(s.pixels)[y * s.pitch + x * 4 + 3];
}

// Sums the alpha over x0 to x1 and y0 to y1, the ends not included. Alpha is never negative, so a
// sum of 0 proves that the area is entirely empty.
int inkInColumns(const SDL_Surface& s, int x0, int x1, int y0, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += inkAt(s, x, y);
    return ink;
}

TextStyle sized(int pixels) {
    TextStyle style;
    style.pixelSize = pixels;
    return style;
}

class TextPainting : public ::testing::Test {
protected:
    // Declared before the painter, so the libraries are started before it is built and shut down
    // after it is gone.
    SdlLibraries libraries;
    TextPainter painter;
};

// A font without the glyphs draws every character as the same box, so swapped characters would
// give the same picture.
TEST_F(TextPainting, JapaneseAndTheDigitsBesideItHaveRealGlyphs) {
    const TextStyle style = sized(24);
    const struct {
        const char *one, *other;
    } pairs[] = {{"日本", "本日"}, {"ゲーム1", "ゲーム2"}, {"Ждать", "Жадть"}};
    for (const auto& p : pairs) {
        SurfacePtr a = painter.paint(p.one, style), b = painter.paint(p.other, style);
        ASSERT_TRUE(a && b) << p.one;
        EXPECT_FALSE(samePixels(*a, *b)) << p.one << " vs " << p.other;
    }
}

// A lone newline makes two empty lines and still gives null, so a caller has to check the result
// before using it.
TEST_F(TextPainting, NothingToShowGivesNoPicture) {
    EXPECT_EQ(painter.paint("", {}), nullptr);
    EXPECT_EQ(painter.paint("\n", {}), nullptr);
}

TEST_F(TextPainting, LinesStackAndWrapWhereTheWidthEnds) {
    const TextStyle oneLine = sized(20);
    TextStyle narrow = sized(20);
    // Exactly as wide as the first word: "Nowa" fits, "Nowa gra" does not, and the break must fall
    // at the space.
    narrow.wrapWidth = painter.measure("Nowa", oneLine);
    SurfacePtr single = painter.paint("Nowa gra", oneLine);
    SurfacePtr broken = painter.paint("Nowa\ngra", oneLine);
    SurfacePtr wrapped = painter.paint("Nowa gra", narrow);
    ASSERT_TRUE(single && broken && wrapped);
    // More than one and a half times the height shows a second line below the first, without
    // fixing the exact line spacing.
    EXPECT_GT(broken->h, single->h * 3 / 2);
    EXPECT_LT(broken->w, single->w);
    // Equal pixels mean that the space at the break leaves nothing behind, neither ink nor extra
    // width.
    EXPECT_TRUE(samePixels(*broken, *wrapped));
}

TEST_F(TextPainting, ShortLineFollowsTheAlignment) {
    const auto firstLineInk = [&](TextAlign align) {
        TextStyle style = sized(20);
        style.align = align;
        SurfacePtr s = painter.paint("ab\nabcdefghij", style);
        // The long second line sets the picture's width, and "ab" is short enough to fit into a
        // third of it. The upper half holds the first line alone, so ink from the long line does
        // not count.
        const int third = s->w / 3, band = s->h / 2;
        return std::array{inkInColumns(*s, 0, third, 0, band), inkInColumns(*s, third, 2 * third, 0, band),
                          inkInColumns(*s, 2 * third, s->w, 0, band)};
    };
    const auto left = firstLineInk(TextAlign::Left), centre = firstLineInk(TextAlign::Center),
               right = firstLineInk(TextAlign::Right);
    EXPECT_GT(left[0], 0);
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(centre[0], 0);
    EXPECT_GT(centre[1], 0);
    EXPECT_EQ(centre[2], 0);
    EXPECT_EQ(right[0], 0);
    EXPECT_GT(right[2], 0);
}

TEST_F(TextPainting, SyntheticBoldIsWiderThanRegular) {
    // The CJK font has no bold face, so SDL_ttf emboldens it.
    TextStyle bold = sized(30);
    bold.bold = true;
    EXPECT_GT(painter.measure("日本語", bold), painter.measure("日本語", sized(30)));
}

}  // namespace
