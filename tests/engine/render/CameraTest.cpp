// The camera's screen-to-world conversion, its inverse, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;

namespace {

// The 60 is 600 pixels of height over twice the size, 600 / (2 * 5); the same scale holds along x.
constexpr ScreenSize kScreen{800, 600};  // size 5: 60 pixels per world unit

struct ConversionCase {
    const char* name;
    Vector3 cameraAt;
    float cameraTurn;  // degrees about z
    Vector2 pixel;
    Vector3 world;  // at distance 10: depth 0 for a camera at -10
};

// Each row is checked in both directions. In the moved case, pixel y 360 is 60 pixels above the
// centre, one unit, so y is 3 + 1 = 4. In the half-turned case, pixel x 340 is one unit left of
// the centre, the turn makes that one unit right, and x is 5 + 1 = 6.
const ConversionCase kCases[] = {
    {"centre", {0, 0, -10}, 0, {400, 300}, {0, 0, 0}},
    {"one unit right", {0, 0, -10}, 0, {460, 300}, {1, 0, 0}},
    {"bottom-left corner", {0, 0, -10}, 0, {0, 0}, {-400.0f / 60, -5, 0}},
    {"moved camera", {5, 3, -10}, 0, {400, 360}, {5, 4, 0}},
    {"turned a quarter: screen right is world up", {0, 0, -10}, 90, {460, 300}, {0, 1, 0}},
    {"turned a quarter: screen up is world left", {0, 0, -10}, 90, {400, 360}, {-1, 0, 0}},
    {"turned half, moved", {5, 3, -10}, 180, {340, 300}, {6, 3, 0}},
    {"turned an eighth", {0, 0, -10}, 45, {460, 300}, {0.70710678f, 0.70710678f, 0}},
};

// Compares with a tolerance because values such as -400 / 60 and 0.70710678 have no exact float
// form.
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

}  // namespace

TEST(Camera, ScreenToWorldAndBackHonourPositionAndTurn) {
    for (const ConversionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        GameObject& o = world.scene().createObject("Main Camera");
        o.transform().setPosition(c.cameraAt);
        o.transform().setEulerAngles({0, 0, c.cameraTurn});
        // The size is left at its default, which must be 5 for the table's numbers to hold.
        Camera& camera = o.addComponent<Camera>();

        expectNear(camera.screenToWorld(c.pixel, kScreen, 10), c.world);
        Vector2 back = camera.worldToScreen(c.world, kScreen);
        // The tolerance is looser than for world units: an error of 1e-4 units is already 0.006
        // pixels at 60 pixels per unit.
        EXPECT_NEAR(back.x, c.pixel.x, 1e-2);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-2);
    }
}

// With size 12 the 600 pixels show 24 units, 25 pixels each. The top edge is 300 / 25 = 12 units
// from the centre and the right edge 400 / 25 = 16, so the width follows from the screen's shape.
TEST(Camera, SizeIsHalfTheVisibleHeight) {
    TestWorld world;
    GameObject& o = world.scene().createObject("Main Camera");
    o.transform().setPosition({0, 0, -10});
    Camera& camera = o.addComponent<Camera>();
    camera.size = 12;
    expectNear(camera.screenToWorld({400, 600}, kScreen, 10), {0, 12, 0});
    expectNear(camera.screenToWorld({800, 300}, kScreen, 10), {16, 0, 0});
}

// A camera stops counting either when its component is disabled or when its object is inactive.
// The test takes the cameras out one way each, and the result falls to the next one, then to null.
TEST(Camera, MainIsTheFirstLiveCameraInCreationOrder) {
    TestWorld world;
    EXPECT_EQ(Camera::main(world.scene()), nullptr);
    Camera& first = world.scene().createObject("A").addComponent<Camera>();
    Camera& second = world.scene().createObject("B").addComponent<Camera>();
    EXPECT_EQ(Camera::main(world.scene()), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(world.scene()), &second);
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world.scene()), nullptr);
}
