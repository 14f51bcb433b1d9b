// Presses on shapes: down when a touch begins over the front-most shape, hold in every later frame
// while it is held, up when it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/PressDispatcher.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Writes every press callback into one log shared by the whole scene, so a test sees the order
// between objects as well as within one. The log pointer has to be set before the first press,
// because note() writes through it.
struct PressLog : BehaviourOf<PressLog> {
    Log* log = nullptr;
    void note(const char* what) const { log->push_back(gameObject().name() + ":" + what); }
    void onPressDown() override { note("down"); }
    void onPressHold() override { note("hold"); }
    void onPressUp() override { note("up"); }
};

// The 2 x 2 box reaches one unit to each side of its place: at x 0.5 it covers -0.5 to 1.5. Only
// the address of the log is kept, so the log has to outlive the scene.
GameObject& pressable(Scene& s, const std::string& name, Vector3 at, Log& log) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().size = {2, 2};
    o.addComponent<PressLog>().log = &log;
    return o;
}

// 800 x 600 pixels through a camera of size 5 at depth -10: 60 pixels a unit, the origin mid-screen.
constexpr ScreenSize kScreen{800, 600};
// {0.5, 0.5} becomes (430, 330); y is not flipped, so pixels count upwards. The camera's turn is
// left out on purpose: the result is a place on the screen, not what a turned camera shows there.
Vector2 pixelOf(Vector2 world) { return {400 + 60 * world.x, 300 + 60 * world.y}; }

GameObject& camera(Scene& s, float turnDegrees = 0) {
    GameObject& o = s.createObject("Camera");
    o.transform().setPosition({0, 0, -10});
    o.transform().setEulerAngles({0, 0, turnDegrees});
    o.addComponent<Camera>().size = 5;
    return o;
}

// A dispatcher fed frame by frame with its own input, over a scene built by the case.
struct Presses {
    explicit Presses(std::function<void(Scene&, Log&)> build)
        : world([this, build](Scene& s) { build(s, log); }) {}

    void down(int finger, Vector2 world) { add(PointerEvent::Kind::Down, finger, world); }
    void move(int finger, Vector2 world) { add(PointerEvent::Kind::Move, finger, world); }
    void up(int finger, Vector2 world) { add(PointerEvent::Kind::Up, finger, world); }
    void cancel(int finger, Vector2 world) { add(PointerEvent::Kind::Cancel, finger, world); }
    // Clearing the log first makes the result hold this frame's callbacks alone. The ids in
    // consumed are fingers already taken by widgets, whose touches must not reach the shapes.
    Log frame(const std::vector<int>& consumed = {}) {
        log.clear();
        // Handing the queue over and leaving it empty delivers each event once. A frame() call
        // with nothing queued is therefore a frame in which the held fingers rest.
        input.beginFrame(std::exchange(events, {}), kScreen);
        dispatcher.dispatch(world.scene(), input, consumed);
        return log;
    }
    GameObject& object(const char* name) { return *world.scene().find(name); }

    // Stands before world so that it exists whenever the build function runs, and is still there
    // when the scene's objects, which point to it, are destroyed.
    Log log;
    TestWorld world;
    Input input;
    PressDispatcher dispatcher;
    PlatformEvents events;

private:
    void add(PointerEvent::Kind kind, int finger, Vector2 world) {
        // Nothing is delivered here: events wait for the next frame() call, so several fingers
        // queued in a row arrive in the same frame.
        events.pointers.push_back({kind, finger, pixelOf(world)});
    }
};

void cameraAndButton(Scene& s, Log& log) {
    camera(s);
    pressable(s, "Button", {0, 0, 0}, log);
}

}  // namespace

TEST(Presses, DownThenHoldEveryLaterFrameWhereverTheTouchGoesThenUp) {
    Presses p(cameraAndButton);
    p.down(0, {0.5f, 0.5f});
    EXPECT_THAT(p.frame(), ElementsAre("Button:down")) << "no hold in the frame of the down";
    EXPECT_THAT(p.frame(), ElementsAre("Button:hold")) << "held still";
    p.move(0, {-0.5f, 0});
    EXPECT_THAT(p.frame(), ElementsAre("Button:hold"));
    // {4, 4} is pixel (640, 540): still on the screen, but three units beyond the corner of the
    // box.
    p.move(0, {4, 4});
    EXPECT_THAT(p.frame(), ElementsAre("Button:hold")) << "off the shape, still the same press";
    p.up(0, {4, 4});
    EXPECT_THAT(p.frame(), ElementsAre("Button:up"));
    EXPECT_THAT(p.frame(), IsEmpty());
}

// A cancel reaches the behaviour through the same onPressUp as a normal end, so whatever began on
// the down is always given its end.
TEST(Presses, ACanceledTouchReleasesToo) {
    Presses p(cameraAndButton);
    p.down(0, {0, 0});
    p.frame();
    p.cancel(0, {0, 0});
    EXPECT_THAT(p.frame(), ElementsAre("Button:up"));
}

TEST(Presses, ATouchThatBeginsOutsideAndMovesOverPressesNothing) {
    Presses p(cameraAndButton);
    p.down(0, {3, 0});
    EXPECT_THAT(p.frame(), IsEmpty());
    p.move(0, {0, 0});
    EXPECT_THAT(p.frame(), IsEmpty());
    // No event this time: a finger resting over the shape must not start a press either.
    EXPECT_THAT(p.frame(), IsEmpty());
    p.up(0, {0, 0});
    EXPECT_THAT(p.frame(), IsEmpty());
}

TEST(Presses, OnlyTheFrontMostShapeIsPressed) {
    Presses p([](Scene& s, Log& log) {
        camera(s);
        pressable(s, "Far", {0, 0, 7}, log);
        pressable(s, "Near", {0.5f, 0, 2}, log);
        // One unit behind the camera, which stands at depth -10. Its box covers the touched point
        // too, so a choice made by the lowest depth alone would pick it.
        pressable(s, "BehindTheCamera", {0, 0, -11}, log);
    });
    p.down(0, {0, 0});
    EXPECT_THAT(p.frame(), ElementsAre("Near:down"));
    // Near covers x from -0.5 to 1.5 and Far from -1 to 1, so -0.8 meets only Far.
    p.down(1, {-0.8f, 0});
    EXPECT_THAT(p.frame(), ElementsAre("Near:hold", "Far:down"));
}

TEST(Presses, AnObjectThatStopsTakingPartDuringAPressHearsNoMoreOfIt) {
    struct Case {
        const char* name;
        std::function<void(Presses&)> end;
    };
    const Case cases[] = {
        {"destroyed", [](Presses& p) { p.world.scene().destroy(p.object("Button")); }},
        {"deactivated and active again",
         [](Presses& p) {
             GameObject& b = p.object("Button");
             b.setActive(false);
             // Runs a frame while the object is inactive. The press has to be dropped for good
             // here, since the object is active again before the finger lifts.
             p.frame();
             b.setActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Presses p(cameraAndButton);
        p.down(0, {0, 0});
        EXPECT_THAT(p.frame(), ElementsAre("Button:down"));
        c.end(p);
        EXPECT_THAT(p.frame(), IsEmpty());
        p.up(0, {0, 0});
        EXPECT_THAT(p.frame(), IsEmpty());
    }
}

TEST(Presses, ADisabledBehaviourHearsNothingWhileTheOthersOfItsObjectDo) {
    Presses p([](Scene& s, Log& log) {
        camera(s);
        GameObject& b = pressable(s, "Button", {0, 0, 0}, log);
        b.addComponent<PressLog>().log = &log;
        // The object carries two of these, and one is switched off. A single line in the log, not
        // two, shows that the other one still hears the press.
        b.getComponent<PressLog>()->setEnabled(false);
    });
    p.down(0, {0, 0});
    EXPECT_THAT(p.frame(), ElementsAre("Button:down"));
}

TEST(Presses, FingersTakenByAWidgetPressNothingWhileOtherFingersDo) {
    Presses p([](Scene& s, Log& log) {
        camera(s);
        pressable(s, "Left", {-2, 0, 0}, log);
        pressable(s, "Right", {2, 0, 0}, log);
    });
    p.down(0, {-2, 0});
    p.down(1, {2, 0});
    // Finger 0 is taken only in this frame. Its down passes unused, and being free in the next
    // frame does not make up for it, as a press starts only with a down.
    EXPECT_THAT(p.frame({0}), ElementsAre("Right:down"));
    EXPECT_THAT(p.frame(), ElementsAre("Right:hold")) << "finger 0 stays without a press";
    p.up(0, {-2, 0});
    p.up(1, {2, 0});
    EXPECT_THAT(p.frame(), ElementsAre("Right:up"));
}

TEST(Presses, TheTouchIsReadThroughTheCamerasTurn) {
    Presses p([](Scene& s, Log& log) {
        camera(s, 90);
        pressable(s, "Up", {0, 2, 0}, log);
        // Lies where the touch would land if the turn were ignored, so a wrong reading shows up as
        // "Right:down".
        pressable(s, "Right", {2, 0, 0}, log);
    });
    // Two units right of the screen's middle lie two units up the world when the view is turned.
    p.down(0, {2, 0});
    EXPECT_THAT(p.frame(), ElementsAre("Up:down"));
}

TEST(Presses, WithoutACameraNothingIsPressed) {
    Presses p([](Scene& s, Log& log) { pressable(s, "Button", {0, 0, 0}, log); });
    p.down(0, {0, 0});
    EXPECT_THAT(p.frame(), IsEmpty());
}

// Goes through the platform's events and the engine's own frames instead of a separate dispatcher.
// The two frames after the down give down and hold; of the two after the up, the second adds
// nothing.
TEST(Presses, TheEngineDeliversPressesInItsFrames) {
    Log log;
    TestWorld world([&](Scene& s) { cameraAndButton(s, log); });
    Vector2 at = pixelOf({0, 0});
    // pixelOf() counts on this size; with another one the touch would miss the button.
    world.platform.screen = kScreen;
    world.platform.down(0, at.x, at.y);
    world.frames(2);
    world.platform.up(0, at.x, at.y);
    world.frames(2);
    EXPECT_THAT(log, ElementsAre("Button:down", "Button:hold", "Button:up"));
}
