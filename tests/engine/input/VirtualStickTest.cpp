// The on-screen stick: a touch that begins on it drags the knob; the axes are the knob's offset
// over the movement range, limited to [-1, 1]; letting go centres it; a gamepad feeds it otherwise.
#include <gtest/gtest.h>

#include "engine/input/VirtualStick.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;

namespace {

struct Stick {
    Stick() {
        GameObject& o = world.scene().createObject("Joystick");
        o.transform().setPosition({100, 100, 0});
        knob = &world.scene().createObject("Knob", &o);
        stick = &o.addComponent<VirtualStick>();
        stick->movementRange = 50;
        world.frames(1);
    }
    float v() const { return stick->axis("Vertical"); }
    float h() const { return stick->axis("Horizontal"); }
    TestWorld world;
    VirtualStick* stick = nullptr;
    GameObject* knob = nullptr;
};

}  // namespace

TEST(VirtualStick, ADragFromTheBaseGivesTheAxesOverTheRange) {
    Stick s;
    s.world.platform.down(0, 110, 100);
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.h(), 0.2f);
    s.world.platform.move(0, 100, 125);
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.v(), 0.5f);
    EXPECT_FLOAT_EQ(s.h(), 0);
    EXPECT_EQ(s.knob->transform().localPosition(), (Vector3{0, 25, 0}));
    s.world.platform.move(0, 100, 400);  // far past the range: full deflection, not more
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.v(), 1);
    s.world.platform.up(0, 100, 400);
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.v(), 0);
    EXPECT_EQ(s.knob->transform().localPosition(), (Vector3{0, 0, 0}));
}

TEST(VirtualStick, ATouchThatBeginsElsewhereDoesNotTakeIt) {
    Stick s;
    s.world.platform.down(0, 600, 500);
    s.world.frames(1);
    s.world.platform.move(0, 100, 120);  // moving onto the stick later takes nothing
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.v(), 0);
}

TEST(VirtualStick, AGamepadDeflectsItWhileNoFingerDoes) {
    Stick s;
    s.world.platform.stick = Vector2{-0.5f, 2};
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.h(), -0.5f);
    EXPECT_FLOAT_EQ(s.v(), 1);  // limited
    EXPECT_FLOAT_EQ(s.stick->axis("Sideways"), 0);  // an unknown axis reads as 0
    s.world.platform.down(0, 100, 90);  // a finger wins over the gamepad
    s.world.frames(1);
    EXPECT_FLOAT_EQ(s.v(), -0.2f);
    s.world.platform.up(0, 100, 90);
    s.world.platform.stick.reset();  // unplugged: the stick rests
    s.world.frames(2);
    EXPECT_FLOAT_EQ(s.h(), 0);
    EXPECT_FLOAT_EQ(s.v(), 0);
}
