// Walking and turning from touch regions and the virtual stick.
#include <gtest/gtest.h>

#include "engine/input/VirtualStick.hpp"
#include "game/movement/ScreenRegions.hpp"
#include "game/movement/SterowanieAndroid.hpp"
#include "game/movement/SterowanieAndroidANIMACJA.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;
using engine::Vector2;

// Every border is strict on both sides: a point exactly on one belongs to no region, so no two
// regions can claim it.
TEST(ScreenRegions, BordersLieOnNeitherSide) {
    struct Case {
        int w, h;
        Vector2 p;
        bool right, left, back, forward, search;
    };
    // 800x600: W/2 400, H/3 200, 2H/3 400, W/5 160, 4W/5 640. 1001x1001: 500, 333, 667, 200, 800.
    const Case cases[] = {
        {800, 600, {401, 300}, true, false, false, false, false},
        {800, 600, {400, 300}, false, false, false, false, false},  // on x = W/2
        {800, 600, {399, 300}, false, true, false, false, false},
        {800, 600, {300, 200}, false, false, false, false, false},  // on y = H/3
        {800, 600, {300, 199}, false, false, true, false, false},
        {800, 600, {160, 100}, false, false, false, false, false},  // on x = W/5
        {800, 600, {640, 100}, false, false, false, false, false},  // on x = 4W/5
        {800, 600, {641, 100}, false, false, false, false, true},
        {800, 600, {0, 401}, false, false, false, true, false},     // the whole top third walks
        {800, 600, {300, 400}, false, false, false, false, false},  // on y = 2H/3
        {1001, 1001, {500.5f, 500}, true, false, false, false, false},
        {1001, 1001, {500, 500}, false, false, false, false, false},
        {1001, 1001, {300, 333}, false, false, false, false, false},
        {1001, 1001, {300, 333.5f}, false, true, false, false, false},
        {1001, 1001, {800.5f, 10}, false, false, false, false, true},
        {1001, 1001, {10, 667}, false, false, false, false, false},
    };
    // All five regions are asked for each point, so an overlap fails as well as a miss.
    for (const Case& c : cases) {
        ScreenRegions r{c.w, c.h};
        EXPECT_EQ(r.turnRight(c.p), c.right) << c.w << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.turnLeft(c.p), c.left) << c.w << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.walkBack(c.p), c.back) << c.w << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.walkForward(c.p), c.forward) << c.w << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.searchArea(c.p), c.search) << c.w << " " << c.p.x << "," << c.p.y;
    }
}

namespace {

// A detector (speed 10/s, 90 degrees/s) inside bounds of ±100, the shovel at a given depth.
struct Field {
    // mode is the shovel's depth, where 9 leaves the detector in hand. joystick chooses the stick
    // over the touch regions and is stored before the scene starts, since the component reads it
    // at its start.
    explicit Field(float mode = 9, bool joystick = false) {
        // A fixed frame of 0.1 s makes one frame of walking 1 unit and one frame of turning 9
        // degrees, which the expected values below count on.
        world.platform.dt = 0.1;
        world.settings.setString("JoyStick", joystick ? "ON" : "OFF");
        world.engine.registerScene("Field", [this, mode](engine::Scene& s) {
            lopata = &s.createObject("Lopata");
            lopata->transform().setPosition({0, 0, mode});
            stick = &s.createObject("Joystick");
            stick->transform().setPosition({100, 100, 0});
            stick->addComponent<engine::VirtualStick>();
            detector = &s.createObject("Zorvik STEROWANIE");
            // The setting wczytaj is left unset, so the detector stays at the origin; with "N" it
            // would start at a random point.
            auto& m = detector->addComponent<SterowanieAndroid>();
            m.Speed = 10;
            m.RotateSpeedKAMERA = 90;
            m.GranicaGorna = 100, m.GranicaDolna = -100, m.GranicaLewa = -100, m.GranicaPrawa = 100;
            m.Lopata = lopata;
            m.ObjektJoystick = stick;
            movement = &m;
        });
        world.engine.startWith("Field");
        // Runs the start of the components before any touch, so the first frame of a test is the
        // first one that sees its finger.
        world.frames(1);
    }
    engine::Vector3 position() const { return detector->transform().position(); }
    // Signed, so that a turn just past 0 reads as a small negative angle.
    float heading() const {
        float a = detector->transform().eulerAngles().z;
        return a > 180 ? a - 360 : a;
    }
    TestWorld world;
    engine::GameObject* lopata = nullptr;
    engine::GameObject* stick = nullptr;
    engine::GameObject* detector = nullptr;
    SterowanieAndroid* movement = nullptr;
};

}  // namespace

TEST(SterowanieAndroid, ABeganTouchMovesNothingAndAHeldOneMovesEveryFrame) {
    Field f;
    f.world.platform.down(0, 400, 550);  // top third: forward
    // The frame in which the finger lands only reports it as begun. From the next frame on it
    // counts as held.
    f.world.frames(1);
    EXPECT_FLOAT_EQ(f.position().y, 0);
    f.world.frames(2);
    EXPECT_NEAR(f.position().y, 2.0, 1e-4);  // 10/s for two frames of 0.1 s
}

TEST(SterowanieAndroid, EachRegionActsOncePerFrameWhateverTheNumberOfFingers) {
    Field f;
    f.world.platform.down(0, 100, 550);
    f.world.platform.down(1, 700, 550);  // two fingers in the top third
    // The first frame only begins the touches and the second moves 1 unit, not one for each
    // finger.
    f.world.frames(2);
    EXPECT_NEAR(f.position().y, 1.0, 1e-4);
    f.world.platform.up(1, 700, 550);
    f.world.platform.down(2, 400, 50);  // one at the top, one at the bottom (began: still)
    // Finger 0 is still held and adds the second unit, while finger 2 has only begun at the
    // bottom.
    f.world.frames(1);
    EXPECT_NEAR(f.position().y, 2.0, 1e-4);
    // Now both regions are held, and the step forward and the step back cancel out.
    f.world.frames(1);
    EXPECT_NEAR(f.position().y, 2.0, 1e-4);  // back and forth within the frame
}

TEST(SterowanieAndroid, TurningAndWalkingAlongTheFacingWithClamping) {
    Field f;
    f.world.platform.down(0, 100, 300);  // left half of the middle band
    // Eleven frames for ten steps, because the first one only begins the touch: 10 * 9 = 90
    // degrees.
    f.world.frames(11);
    EXPECT_NEAR(f.heading(), 90, 1e-2);  // counter-clockwise, ten frames of 9 degrees
    f.world.platform.up(0, 100, 300);
    f.world.platform.down(1, 400, 550);
    f.world.frames(2);
    EXPECT_NEAR(f.position().x, -1.0, 1e-3);  // facing left now
    // Placed off the z = 0 plane to show which actions write the position: turning must leave the
    // 5 alone.
    f.detector->transform().setPosition({99.5f, 0, 5});
    f.world.platform.up(1, 400, 550);
    f.world.platform.down(2, 700, 300);  // turn clockwise back to 0
    f.world.frames(11);
    EXPECT_NEAR(f.heading(), 0, 1e-2);
    EXPECT_FLOAT_EQ(f.position().z, 5);  // turning alone neither moves nor clamps
    f.world.platform.up(2, 700, 300);
    f.world.platform.down(3, 400, 550);
    // Spends the frame that begins the touch, so the next one is sure to walk.
    f.world.frames(1);
    // x is already out of bounds, and y goes over with the coming step: 99.5 + 1 = 100.5. Both are
    // clamped to 100, and walking also puts z back to 0.
    f.detector->transform().setPosition({150, 99.5f, 5});
    f.world.frames(1);
    EXPECT_EQ(f.position(), (engine::Vector3{100, 100, 0}));
}

TEST(SterowanieAndroid, NothingMovesUnlessTheDetectorIsInHand) {
    // Any shovel depth in this list has to stop movement, including -9.1 next to -9.
    for (float mode : {-9.0f, -9.1f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f}) {
        Field f(mode);
        f.world.platform.down(0, 400, 550);
        // One finger in the walking region and one in the turning region, held for two frames
        // after they begin, so either kind of movement would show.
        f.world.platform.down(1, 100, 300);
        f.world.frames(3);
        // Compared exactly: no part of a step may be applied.
        EXPECT_EQ(f.position(), (engine::Vector3{0, 0, 0})) << mode;
        EXPECT_NEAR(f.heading(), 0, 1e-3) << mode;
    }
}

TEST(SterowanieAndroid, StickDeadZonesAndTouchRegionsIgnored) {
    struct Case {
        Vector2 axes;
        bool walks, turns;
    };
    // The limits themselves, 0.1 for walking and 0.3 for turning, still count as the dead zone;
    // movement needs more than that. The last row checks that both axes act in the same frame and
    // also in the negative direction.
    const Case cases[] = {{{0, 0.1f}, false, false}, {{0, 0.11f}, true, false}, {{0.3f, 0}, false, false},
                          {{0.31f, 0}, false, true}, {{-1, -1}, true, true}};
    for (const Case& c : cases) {
        Field f(9, true);
        f.world.platform.stick = c.axes;
        // Without the stick this touch would walk forward, so the rows expected not to walk prove
        // that it is ignored.
        f.world.platform.down(0, 400, 550);  // a region touch counts for nothing with the stick
        f.world.frames(3);
        EXPECT_EQ(f.position().y != 0, c.walks) << c.axes.x << "," << c.axes.y;
        EXPECT_EQ(std::abs(f.heading()) > 1e-3, c.turns) << c.axes.x << "," << c.axes.y;
    }
}

TEST(SterowanieAndroid, TheStickRangeFollowsTheScreenHeightAndWithoutJoystickTheStickGoes) {
    Field on(9, true);
    // 600 / 10 = 60 on the fake 800x600 screen.
    EXPECT_EQ(on.stick->getComponent<engine::VirtualStick>()->movementRange, 60);
    Field off(9, false);
    // With touch steering the stick's object is removed from the scene, so off.stick must not be
    // used after this point.
    EXPECT_EQ(off.world.scene().find("Joystick"), nullptr);
}

TEST(SterowanieAndroid, AFreshRoundStartsAtARandomWholePoint) {
    TestWorld world;
    // "N" asks for a new round rather than a saved one, which is what triggers the random start.
    world.settings.setString("wczytaj", "N");
    engine::GameObject& d = world.scene().createObject("D");
    // z is given a value of its own to show that only x and y are drawn.
    d.transform().setPosition({0, 0, 3});
    d.addComponent<SterowanieAndroid>();
    world.frames(1);
    engine::Vector3 p = d.transform().position();
    // The checks state what must hold for any draw: whole numbers, with the lower end included and
    // the upper end excluded, so x is -250 to 449 and y is -320 to 419.
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_GE(p.x, -250);
    EXPECT_LT(p.x, 450);
    EXPECT_GE(p.y, -320);
    EXPECT_LT(p.y, 420);
    EXPECT_EQ(p.z, 3);
}
