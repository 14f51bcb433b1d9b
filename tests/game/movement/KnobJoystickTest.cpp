// The two knob joysticks: travel limits, dead zones, the finger they follow, the shovel in hand.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "game/movement/JoyStickKontroler.hpp"
#include "game/movement/JoyStickKontrolerProbaUlepszenia.hpp"
#include "game/movement/SterowanieAndroid.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

namespace {

// Camera size 5 on 800x600: one world unit is 60 pixels; the base sits at the world origin.
struct Knob {
    // mode is the depth of the Lopata object: 9 lets the detector move, -9 means the shovel is in
    // hand.
    explicit Knob(float mode = 9) {
        world.platform.dt = 0.1;
        world.settings.setString("JoyStick", "ON");
        // The scene builder captures this and fills the pointers below, so a Knob must stay where
        // it was constructed.
        world.engine.registerScene("Knob", [=, this](engine::Scene& s) {
            engine::GameObject& cam = s.createObject("Camera");
            cam.transform().setPosition({0, 0, -10});
            cam.addComponent<engine::Camera>().size = 5;
            lopata = &s.createObject("Lopata");
            lopata->transform().setPosition({0, 0, mode});
            detector = &s.createObject("Zorvik STEROWANIE");
            detector->transform().setPosition({0, 0, 0});
            auto& m = detector->addComponent<SterowanieAndroid>();
            // At 0.1 s a frame, full deflection walks 1 unit, and the bounds of 100 are far enough
            // away not to clamp it.
            m.Speed = 10, m.RotateSpeedKAMERA = 90;
            m.GranicaGorna = 100, m.GranicaDolna = -100, m.GranicaLewa = -100, m.GranicaPrawa = 100;
            m.Lopata = lopata;
            movement = &m;
            engine::GameObject& base = s.createObject("Base");
            // Pixel (100, 90) on the 800x600 screen, from 400 - 5 * 60 and 300 - 3.5 * 60, which
            // puts the knob in the bottom-left corner.
            base.transform().setPosition({-5, -3.5f, 0});
            knob = &s.createObject("Knob", &base);
            marker = &s.createObject("MYSZ", &base);
        });
        world.engine.startWith("Knob");
    }
    // A pixel at world offset (dx, dy) from the base.
    static engine::Vector2 pixel(float dx, float dy) { return {400 + 60 * (dx - 5), 300 + 60 * (dy - 3.5f)}; }
    engine::Vector3 knobLocal() const { return knob->transform().localPosition(); }
    // The detector starts at the origin facing up, so its y alone tells whether it walked.
    float walked() const { return detector->transform().position().y; }
    // Brings the angle from 0..360 to a signed one, so a small clockwise turn reads as -9 and not
    // 351.
    float turned() const {
        float a = detector->transform().eulerAngles().z;
        return a > 180 ? a - 360 : a;
    }
    TestWorld world;
    engine::GameObject *lopata = nullptr, *detector = nullptr, *knob = nullptr, *marker = nullptr;
    SterowanieAndroid* movement = nullptr;
};

}  // namespace

TEST(KnobJoystick, DraggedKnobWalksAndTurnsOutsideItsDeadZones) {
    struct Case {
        float dx, dy;
        bool walks, turns;
    };
    // The first four rows bracket the dead zones: walking starts between 0.1 and 0.2, turning
    // between 0.4 and 0.5. The last two drag beyond the travel limit of 1, so the knob must stop
    // at the limit and still steer.
    const Case cases[] = {{0, 0.1f, false, false}, {0, 0.2f, true, false}, {0.4f, 0, false, false},
                          {0.5f, 0, false, true},  {0, 3, true, false},     {-2, -2, true, true}};
    for (const Case& c : cases) {
        Knob k;
        auto& j = k.knob->addComponent<JoyStickKontroler>();
        j.MYSZ = k.marker, j.Lopata = k.lopata, j.Sterowanie = k.movement;
        k.world.frames(1);
        engine::Vector2 p = Knob::pixel(c.dx, c.dy);
        k.world.platform.down(0, p.x, p.y);
        k.world.frames(1);
        // The test calls the press handler itself after the frame has taken in the touch.
        j.onPressHold();
        EXPECT_NEAR(k.knobLocal().x, std::clamp(c.dx, -1.0f, 1.0f), 1e-3) << c.dx << "," << c.dy;
        EXPECT_NEAR(k.knobLocal().y, std::clamp(c.dy, -1.0f, 1.0f), 1e-3);
        EXPECT_EQ(k.walked() != 0, c.walks) << c.dx << "," << c.dy;
        // Compared with a small tolerance, as the angle is read back from a rotation and may carry
        // rounding.
        EXPECT_EQ(std::abs(k.turned()) > 1e-3, c.turns) << c.dx << "," << c.dy;
        j.onPressUp();
        EXPECT_EQ(k.knobLocal(), (engine::Vector3{0, 0, 0}));
    }
}

TEST(KnobJoystick, WithTheShovelInHandTheKnobSnapsBackAndNothingMoves) {
    Knob k(-9);
    auto& j = k.knob->addComponent<JoyStickKontroler>();
    j.MYSZ = k.marker, j.Lopata = k.lopata, j.Sterowanie = k.movement;
    k.world.frames(1);
    // Moved off centre first; otherwise a knob that did nothing at all would pass the check for
    // snapping back.
    k.knob->transform().setLocalPosition({0.5f, 0.5f, 0});
    engine::Vector2 p = Knob::pixel(0, 1);
    k.world.platform.down(0, p.x, p.y);
    k.world.frames(1);
    j.onPressHold();
    EXPECT_EQ(k.knobLocal(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(k.walked(), 0);
}

TEST(KnobJoystick, AfterTheDetectorIsDestroyedTheKnobStillFollowsAndMovesNothing) {
    Knob k;
    auto& j = k.knob->addComponent<JoyStickKontroler>();
    j.MYSZ = k.marker, j.Lopata = k.lopata, j.Sterowanie = k.movement;
    k.world.frames(1);
    // The joystick still refers to this object. The reference empties at once, and the frame below
    // runs with it empty before the knob is dragged.
    k.world.scene().destroy(*k.detector);
    EXPECT_FALSE(j.Sterowanie) << "empty from the destroy call on";
    k.world.frames(1);
    engine::Vector2 p = Knob::pixel(0, 1);
    k.world.platform.down(0, p.x, p.y);
    k.world.frames(1);
    j.onPressHold();  // would walk a detector that is gone
    // The knob's own travel does not depend on having something to steer.
    EXPECT_NEAR(k.knobLocal().y, 1, 1e-3);
    EXPECT_EQ(k.world.scene().find("Zorvik STEROWANIE"), nullptr);
}

TEST(KnobJoystick, TheVariantWalksWithoutADeadZoneAndFollowsTheSecondFinger) {
    Knob k;
    auto& j = k.knob->addComponent<JoyStickKontrolerProbaUlepszenia>();
    // Here Sterowanie takes the detector object, where the other joystick takes its movement
    // component.
    j.MYSZ = k.marker, j.Lopata = k.lopata, j.Sterowanie = k.detector;
    k.world.frames(1);
    engine::Vector2 small = Knob::pixel(0, 0.05f);  // inside the bottom-left corner (x < 160, y < 200)
    ASSERT_LT(small.x, 160);
    k.world.platform.down(0, small.x, small.y);
    // No handler is called in this test: the variant picks up the touches during the frame.
    k.world.frames(1);
    EXPECT_GT(k.walked(), 0);  // 0.05 of the travel still walks

    engine::Vector2 second = Knob::pixel(0.9f, 0);
    // The first finger stays down, so the knob has two to choose from and must take the later one.
    k.world.platform.down(1, second.x, second.y);
    k.world.frames(1);
    EXPECT_NEAR(k.knobLocal().x, 0.9f, 1e-3);  // the second finger steers
    EXPECT_GT(std::abs(k.turned()), 0);

    // Lifting a finger that did not begin on the knob leaves it deflected.
    k.world.platform.up(0, small.x, small.y);
    // Neither finger went through a press on the knob, so nothing recentres it even after both are
    // lifted.
    k.world.platform.up(1, second.x, second.y);
    k.world.frames(2);
    EXPECT_NEAR(k.knobLocal().x, 0.9f, 1e-3);
}

TEST(KnobJoystick, WithoutJoystickSteeringNeitherKnobExists) {
    Knob k;
    // Replaces the ON set by the constructor. It still counts because the components are added
    // afterwards and first run in the next frame.
    k.world.settings.setString("JoyStick", "OFF");
    k.knob->addComponent<JoyStickKontroler>();
    k.marker->addComponent<JoyStickKontrolerProbaUlepszenia>();
    k.world.frames(1);
    // Each component removes the object it sits on, so both names have to be gone.
    EXPECT_EQ(k.world.scene().find("Knob"), nullptr);
    EXPECT_EQ(k.world.scene().find("MYSZ"), nullptr);
}
