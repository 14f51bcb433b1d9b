// A picture's edge rows stretched out to the view's edge: mirrored against the edge, long enough
// that the stretched band passes the view, and nothing when the view ends before the edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/EdgeStretchRenderer.hpp"
#include "tests/engine/render/DeviceWorld.hpp"

using namespace engine;
using rendertest::DeviceWorld;
using rendertest::DrawnQuad;

namespace {

// A 100-pixel picture is one unit; the camera of size 5 on 800x600 sees 13.3 x 10 units, 60 pixels
// a unit, centred on the world's origin.
constexpr float kPixelsPerUnit = 60;
constexpr float kBand = 0.1f;

void buildStretch(DeviceWorld& world, float pictureY, EdgeStretchRenderer::Edge edge, bool flipY) {
    world.start([=, &world](Scene& s) {
        GameObject& cam = s.createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>().size = 5;
        GameObject& picture = s.createObject("Picture");
        picture.transform().setPosition({2, pictureY, 0});
        picture.transform().setLocalScale({3, 2, 1});
        auto& stretch = picture.addComponent<EdgeStretchRenderer>();
        stretch.sprite = world.resources.sprite("Sky");
        stretch.edge = edge;
        stretch.band = kBand;
        stretch.flipX = true;
        stretch.flipY = flipY;
    });
    world.frames(1);
}

struct Span {
    float low, high;
};
Span spanY(const DrawnQuad& q) {
    Span s{q.corners[0].y, q.corners[0].y};
    for (auto c : q.corners) s = {std::min(s.low, c.y), std::max(s.high, c.y)};
    return s;
}

}  // namespace

TEST(EdgeStretch, TheEdgeRowsReachFromTheEdgeToTheViewsEdgeMirrored) {
    struct Case {
        const char* name;
        EdgeStretchRenderer::Edge edge;
        bool flipY;
    };
    const Case cases[] = {{"top", EdgeStretchRenderer::Edge::Top, false},
                          {"bottom", EdgeStretchRenderer::Edge::Bottom, false},
                          {"top of an upside-down picture", EdgeStretchRenderer::Edge::Top, true}};
    for (const Case& c : cases) {
        DeviceWorld world;
        // The picture's 2-unit height spans 0..2 on the world's y: its top edge at 2, its bottom at 0.
        buildStretch(world, 1, c.edge, c.flipY);
        ASSERT_EQ(world.drawn().quads.size(), 1u) << c.name;
        const DrawnQuad& q = world.drawn().quads[0];
        const Span y = spanY(q);
        const bool top = c.edge == EdgeStretchRenderer::Edge::Top;
        const float edge = 300 + (top ? 2 : 0) * kPixelsPerUnit;
        // From the edge outward, as wide as the picture (3 units), never over the picture itself.
        EXPECT_NEAR(top ? y.low : y.high, edge, 0.01f) << c.name;
        EXPECT_NEAR(q.corners[1].x - q.corners[0].x, 3 * kPixelsPerUnit, 0.01f) << c.name;
        // The band along the edge passes the screen's edge, but not by much: it is what is seen.
        const float bandEnd = top ? edge + kBand * (y.high - y.low) : edge - kBand * (y.high - y.low);
        if (top) {
            EXPECT_GE(bandEnd, 600) << c.name;
            EXPECT_LT(bandEnd, 610) << c.name;
        } else {
            EXPECT_LE(bandEnd, 0) << c.name;
            EXPECT_GT(bandEnd, -10) << c.name;
        }
        EXPECT_EQ(q.flipY, !c.flipY) << c.name << ": the edge's rows lie along the edge";
        EXPECT_TRUE(q.flipX) << c.name;
    }
}

TEST(EdgeStretch, NothingIsDrawnWhenTheViewEndsBeforeTheEdge) {
    DeviceWorld above;
    buildStretch(above, 20, EdgeStretchRenderer::Edge::Top, false);  // the whole picture above the view
    EXPECT_TRUE(above.drawn().quads.empty());
    DeviceWorld below;
    buildStretch(below, 20, EdgeStretchRenderer::Edge::Bottom, false);  // its bottom rows reach down into it
    EXPECT_EQ(below.drawn().quads.size(), 1u);
}
