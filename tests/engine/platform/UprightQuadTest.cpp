// Upright quads are drawn as copies of part of their picture: which polygons qualify, and which
// part and mirroring they copy.
#include <gtest/gtest.h>

#include "engine/platform/sdl/UprightQuad.hpp"

using engine::uprightQuad;

namespace {

// White at full opacity, with the position first and the texture coordinates after it.
SDL_Vertex at(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

}  // namespace

TEST(UprightQuad, OnlyUprightRectanglesWithUprightPicturesQualify) {
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> polygon;
        bool upright;
        SDL_RendererFlip flip;
    };
    // Each polygon differs from the plain one in one respect. Two texture coordinates of 0.0591410
    // and 0.0591412 still count as equal, but corners at x = -1.000002 and x = -1 do not make an
    // upright edge. The flip given in the refused rows is not looked at.
    const Case cases[] = {
        {"plain", {at(0, 0, 0, 0), at(10, 0, 1, 0), at(10, 5, 1, 1), at(0, 5, 0, 1)}, true, SDL_FLIP_NONE},
        {"corners in another order", {at(10, 5, 1, 1), at(0, 5, 0, 1), at(0, 0, 0, 0), at(10, 0, 1, 0)}, true,
         SDL_FLIP_NONE},
        {"mirrored sideways", {at(0, 0, 1, 0), at(10, 0, 0, 0), at(10, 5, 0, 1), at(0, 5, 1, 1)}, true,
         SDL_FLIP_HORIZONTAL},
        {"upside down", {at(0, 0, 0, 1), at(10, 0, 1, 1), at(10, 5, 1, 0), at(0, 5, 0, 0)}, true, SDL_FLIP_VERTICAL},
        {"texture coordinates a rounding error apart",
         {at(0, 0, 0.0591410f, 0), at(10, 0, 1, 0), at(10, 5, 1, 1), at(0, 5, 0.0591412f, 1)}, true, SDL_FLIP_NONE},
        {"tilted by a hair", {at(-1.000002f, 0, 0, 0), at(10, 0, 1, 0), at(10, 5, 1, 1), at(-1, 5, 0, 1)}, false,
         SDL_FLIP_NONE},
        {"turned", {at(5, 0, 0, 0), at(10, 5, 1, 0), at(5, 10, 1, 1), at(0, 5, 0, 1)}, false, SDL_FLIP_NONE},
        {"picture turned in it", {at(0, 0, 0, 0), at(10, 0, 0, 1), at(10, 5, 1, 1), at(0, 5, 1, 0)}, false,
         SDL_FLIP_NONE},
        {"a corner cut off", {at(0, 0, 0, 0), at(10, 0, 1, 0), at(10, 5, 1, 1), at(2, 5, 0.2f, 1), at(0, 3, 0, 0.6f)},
         false, SDL_FLIP_NONE},
        {"flat", {at(0, 0, 0, 0), at(10, 0, 1, 0), at(10, 0, 1, 1), at(0, 0, 0, 1)}, false, SDL_FLIP_NONE},
    };
    for (const Case& c : cases) {
        auto q = uprightQuad(c.polygon);
        // Stops the test at a wrong answer, so the lines below read a quad where one was both
        // expected and returned.
        ASSERT_EQ(q.has_value(), c.upright) << c.what;
        if (!q) continue;
        // The qualifying rows share the area 0, 0, 10, 5: neither the order of the corners nor a
        // mirrored picture may change it, as mirroring shows in the flip alone.
        EXPECT_EQ(q->flip, c.flip) << c.what;
        EXPECT_EQ(q->area.x, 0) << c.what;
        EXPECT_EQ(q->area.y, 0) << c.what;
        EXPECT_EQ(q->area.w, 10) << c.what;
        EXPECT_EQ(q->area.h, 5) << c.what;
    }
}

TEST(UprightQuad, TheCopiedPartFollowsTheTextureCoordinates) {
    // The menu's background cut to a 1080 x 1920 frame shows the middle two fifths of its picture.
    auto q = uprightQuad({at(-1, 1760, 0.297125f, 1), at(1081, 1760, 0.702875f, 1), at(1081, 160, 0.702875f, 0),
                          at(-1, 160, 0.297125f, 0)});
    ASSERT_TRUE(q);
    // On a picture 2000 wide, the left edge is 0.297125 * 2000 = 594.25, giving 594, and the right
    // edge is 0.702875 * 2000 = 1405.75, giving 1406, so the part is 812 wide. The v coordinates
    // run from 0 to 1, which takes the full height of 1000.
    const SDL_Rect part = q->source(2000, 1000);
    EXPECT_EQ(part.x, 594);
    EXPECT_EQ(part.y, 0);
    EXPECT_EQ(part.w, 812);
    EXPECT_EQ(part.h, 1000);
}
