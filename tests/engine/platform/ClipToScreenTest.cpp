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
