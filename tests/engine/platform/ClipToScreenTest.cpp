// Polygons cut to the frame keep their inside part and its texture coordinates.
#include <gtest/gtest.h>

#include "engine/platform/sdl/ClipToScreen.hpp"

using engine::clipToScreen;

namespace {

SDL_Vertex at(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

std::vector<SDL_Vertex> square(float x0, float y0, float x1, float y1) {
    return {at(x0, y0, 0, 0), at(x1, y0, 1, 0), at(x1, y1, 1, 1), at(x0, y1, 0, 1)};
}

}  // namespace

TEST(ClipToScreen, InsideStaysOutsideGoesAndCutsCarryTextureCoordinates) {
    EXPECT_EQ(clipToScreen(square(10, 10, 20, 20), 100, 100).size(), 4u);
    EXPECT_TRUE(clipToScreen(square(200, 200, 300, 300), 100, 100).empty());

    // A quad far larger than the frame is cut to the frame plus its margin.
    auto cut = clipToScreen(square(-1000, -1000, 1000, 1000), 100, 100, 1);
    ASSERT_EQ(cut.size(), 4u);
    for (const SDL_Vertex& v : cut) {
        EXPECT_GE(v.position.x, -1.001f);
        EXPECT_LE(v.position.x, 101.001f);
        // The texture coordinate follows the position across the big quad.
        EXPECT_NEAR(v.tex_coord.x, (v.position.x + 1000) / 2000, 1e-5);
        EXPECT_NEAR(v.tex_coord.y, (v.position.y + 1000) / 2000, 1e-5);
    }
    // A corner cut off leaves five sides.
    EXPECT_EQ(clipToScreen({at(-50, 50, 0, 0), at(50, -50, 1, 0), at(150, 50, 1, 1), at(50, 150, 0, 1)}, 100, 100, 0).size(),
              8u);
}

TEST(ClipToScreen, CutPointsLieExactlyOnTheFrameSoAnUprightQuadStaysUpright) {
    // The menu's background, seen at 1280 x 720: its cut corners used to land a hair off the edge,
    // which tilted the quad and crashed SDL's software renderer.
    struct Case {
        float x0, y0, x1, y1, width, height, margin;
    };
    for (const Case& c : {Case{-1383.7f, -777.9f, 1663.1f, 1498.3f, 1280, 720, 1},
                          Case{-0.3f, -7.77f, 333.3f, 99.9f, 100, 50, 0}, Case{-3.1f, -2.9f, 71.7f, 61.3f, 64, 48, 2}}) {
        auto cut = clipToScreen(square(c.x0, c.y0, c.x1, c.y1), c.width, c.height, c.margin);
        ASSERT_EQ(cut.size(), 4u);
        for (const SDL_Vertex& v : cut) {
            EXPECT_TRUE(v.position.x == -c.margin || v.position.x == c.width + c.margin) << v.position.x;
            EXPECT_TRUE(v.position.y == -c.margin || v.position.y == c.height + c.margin) << v.position.y;
        }
    }
}
