// The detector's swing: limits, reset angles, the upgrade, the search area and ended touches.
#include <gtest/gtest.h>

#include "game/movement/SterowanieAndroidANIMACJA.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

namespace {

// Builds a scene with one detector head and runs it by hand. With dt at 0.1 a speed of 40 turns
// the head 4 degrees a step, which is where the expected angles below come from. mode becomes the
// z of Lopata: the tests swing with 9 and are refused with -9.
struct Swing {
    explicit Swing(float mode = 9, int super = 0, float speed = 40) {
        world.platform.dt = 0.1;
        if (super) world.settings.setInt("Super", super);
        // The lambda runs when startWith loads the scene, so the pointers stay null until then.
        // mode and speed are copied in, while the members are reached through this.
        world.engine.registerScene("Swing", [=, this](engine::Scene& s) {
            lopata = &s.createObject("Lopata");
            lopata->transform().setPosition({0, 0, mode});
            engine::GameObject& detector = s.createObject("Zorvik STEROWANIE");
            detector.transform().setRotation(engine::Quaternion::euler(0, 0, 30));  // the parent's turn does not count
            head = &s.createObject("Zorvik", &detector);
            swing = &head->addComponent<SterowanieAndroidANIMACJA>();
            swing->RotateSpeed = speed;
            swing->Lopata = lopata;
        });
        world.engine.startWith("Swing");
        world.frames(1);
    }
    float angle() const { return head->transform().localEulerAngles().z; }
    void setAngle(float a) { head->transform().setLocalRotation(engine::Quaternion::euler(0, 0, a)); }
    TestWorld world;
    engine::GameObject* lopata = nullptr;
    engine::GameObject* head = nullptr;
    SterowanieAndroidANIMACJA* swing = nullptr;
};

}  // namespace

TEST(Swing, StepsPastTheLimitsResetJustInsideAndReverse) {
    struct Case {
        float from, speed, to, speedAfter;
    };
    const Case cases[] = {
        {40, 40, 41.99f, -40},    // 40 -> 44: past 42
        {316, -30, 314.99f, 30},  // 316 -> 313: past 315
        {10, 40, 14, 40},         // inside: unchanged
        {350, 40, 354, 40},
        {0, -40, 356, -40},       // through 0
    };
    for (const Case& c : cases) {
        Swing s(9, 0, c.speed);
        // The angle is set and animacja() called directly, so no touch is needed and exactly one
        // step is measured.
        s.setAngle(c.from);
        s.swing->animacja();
        EXPECT_NEAR(s.angle(), c.to, 1e-2) << c.from;
        EXPECT_FLOAT_EQ(s.swing->RotateSpeed, c.speedAfter) << c.from;
    }
}

TEST(Swing, EachUpgradeLevelAddsTwentyDegreesPerSecond) {
    Swing plain(9, 0, 40);
    EXPECT_FLOAT_EQ(plain.swing->RotateSpeed, 40);
    Swing fast(9, 3, 40);
    EXPECT_FLOAT_EQ(fast.swing->RotateSpeed, 100);
}

TEST(Swing, RunsWhileAFingerIsHeldInTheSearchAreaOnlyWithTheDetectorInHand) {
    Swing s;
    s.world.platform.down(0, 700, 50);  // bottom-right corner of 800x600
    s.world.frames(2);                  // began, then held: the flag is set after the step
    EXPECT_TRUE(s.swing->wykonuj);
    s.world.frames(1);
    EXPECT_NEAR(s.angle(), 4, 1e-3);
    s.world.platform.down(1, 100, 300);
    s.world.frames(1);
    s.world.platform.up(1, 100, 300);  // another finger lifted: cleared and set again
    s.world.frames(1);
    EXPECT_TRUE(s.swing->wykonuj);
    s.world.platform.up(0, 700, 50);
    s.world.frames(1);
    EXPECT_FALSE(s.swing->wykonuj);
    // Read after the frame that saw the last finger go up, so the three frames that follow must
    // add nothing.
    float stopped = s.angle();
    s.world.frames(3);
    EXPECT_FLOAT_EQ(s.angle(), stopped);

    Swing shovel(-9);
    shovel.world.platform.down(0, 700, 50);
    shovel.world.frames(3);
    EXPECT_FALSE(shovel.swing->wykonuj);
    shovel.swing->wykonuj = true;  // a swing already running goes on until a finger is lifted
    shovel.world.frames(2);
    EXPECT_TRUE(shovel.swing->wykonuj);
    EXPECT_GT(shovel.angle(), 0);
}

TEST(Swing, ATouchOnTheSearchAreaBorderDoesNotSwing) {
    // Each point has one coordinate on a limit and the other well inside: x 640 is 0.8 of the 800
    // width, y 200 a third of the 600 height. A touch exactly on either limit counts as outside.
    for (engine::Vector2 p : {engine::Vector2{640, 50}, engine::Vector2{700, 200}}) {
        Swing s;
        s.world.platform.down(0, p.x, p.y);
        s.world.frames(3);
        EXPECT_FALSE(s.swing->wykonuj) << p.x << "," << p.y;
    }
}
