// A tiled ground draws only the tiles in view, mirrored against their neighbours when asked.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/render/Camera.hpp"
#include "engine/render/TiledSpriteRenderer.hpp"
#include "tests/engine/render/DeviceWorld.hpp"

using namespace engine;
using rendertest::DeviceWorld;

namespace {

// A 100-pixel picture is one unit; the camera of size 5 on 800x600 sees 13.3 x 10 units.
void buildGround(DeviceWorld& world, Vector3 camera, float turn, bool mirror) {
    world.start([=, &world](Scene& s) {
        GameObject& cam = s.createObject("Camera");
        cam.transform().setPosition(camera);
        cam.transform().setRotation(Quaternion::euler(0, 0, turn));
        cam.addComponent<Camera>().size = 5;
        GameObject& ground = s.createObject("Ground");
        ground.transform().setPosition({0, 0, 8});
        auto& tiles = ground.addComponent<TiledSpriteRenderer>();
        tiles.sprite = world.resources.sprite("Grass");
        tiles.area = {1000, 1000};  // a million tiles
        tiles.mirrorNeighbours = mirror;
    });
    world.frames(1);
}

}  // namespace

TEST(TiledSprite, DrawsOnlyWhatTheCameraSees) {
    DeviceWorld world;
    buildGround(world, {0.5f, 0.5f, -10}, 0, false);
    // 13.3 x 10 units in view over tile borders at whole numbers: 15 columns by 11 rows.
    EXPECT_EQ(world.drawn().quads.size(), 15u * 11u);
    for (const auto& q : world.drawn().quads) {
        EXPECT_GT(q.centre().x, -100);
        EXPECT_LT(q.centre().x, 900);
    }
}

TEST(TiledSprite, ATurnedViewStillCoversTheScreenAndTheEdgeOfTheAreaEndsIt) {
    DeviceWorld turned;
    buildGround(turned, {0, 0, -10}, 45, false);
    // The turned view's bounding box is larger than the screen: more tiles, none missing.
    EXPECT_GT(turned.drawn().quads.size(), 15u * 11u);
    DeviceWorld edge;
    buildGround(edge, {500, 0, -10}, 0, false);  // half the view lies past the area's right edge
    EXPECT_EQ(edge.drawn().quads.size(), 7u * 11u);
}

TEST(TiledSprite, NeighboursAreMirrored) {
    DeviceWorld world;
    buildGround(world, {0.5f, 0.5f, -10}, 0, true);
    int mirroredX = 0, mirroredY = 0;
    for (const auto& q : world.drawn().quads) {
        mirroredX += q.flipX;
        mirroredY += q.flipY;
    }
    // Every second column and row: 7 of 15 columns and 5 or 6 of 11 rows.
    EXPECT_NEAR(mirroredX, 165 / 2, 11);
    EXPECT_NEAR(mirroredY, 165 / 2, 15);
    EXPECT_GT(mirroredX, 0);
}

// A tile's right edge is its right neighbour's left edge to the last bit, so no rounding can open a
// seam or let two tiles overlap, at any zoom and turn; only the last tile of a row has none.
TEST(TiledSprite, NeighboursShareTheirEdgesExactlyAtEveryZoomAndTurn) {
    using Edge = std::pair<std::pair<float, float>, std::pair<float, float>>;
    auto edge = [](Vector2 a, Vector2 b) { return Edge{{a.x, a.y}, {b.x, b.y}}; };
    for (float size : {0.37f, 1.0f, 5.0f, 7.3f, 13.9f})
        for (float turn : {0.0f, 17.5f, 45.0f}) {
            SCOPED_TRACE("camera size " + std::to_string(size) + ", turned " + std::to_string(turn));
            DeviceWorld world;
            world.start([&](Scene& s) {
                GameObject& cam = s.createObject("Camera");
                cam.transform().setPosition({0.37f, -0.21f, -10});
                cam.transform().setRotation(Quaternion::euler(0, 0, turn));
                cam.addComponent<Camera>().size = size;
                GameObject& ground = s.createObject("Ground");
                ground.transform().setPosition({0.1f, 0.3f, 8});
                ground.transform().setLocalScale({0.25f, 0.25f, 1});
                auto& tiles = ground.addComponent<TiledSpriteRenderer>();
                tiles.sprite = world.resources.sprite("Grass");
                tiles.area = {300, 300};
            });
            world.frames(1);
            const auto& quads = world.drawn().quads;
            std::set<Edge> lefts, rights;
            for (const auto& q : quads) {
                lefts.insert(edge(q.corners[0], q.corners[3]));
                rights.insert(edge(q.corners[1], q.corners[2]));
            }
            int rowEnds = 0, rowStarts = 0;
            for (const Edge& e : rights) rowEnds += lefts.count(e) ? 0 : 1;
            for (const Edge& e : lefts) rowStarts += rights.count(e) ? 0 : 1;
            ASSERT_GT(quads.size(), 4u);
            EXPECT_EQ(rowEnds, rowStarts) << "one start and one end per row";
            EXPECT_LT(rowEnds * 3, int(quads.size()));
        }
}
