// Held keys become held touches: down, still, moved with their point, up.
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/input/KeyTouches.hpp"

using namespace engine;

// Feeds sets of held key names through KeyTouches::update, passes the pointers it returns to
// Input::beginFrame and checks the touches Input then reports. Both objects remember the frame
// before, so the order of frames in a test decides the phase seen. One entry may list several keys
// and yields one touch for them, placed either by a function of the screen size or by a drag
// function that also gets the held keys. The last test checks the step before that, where a
// gamepad's stick and button add key names to such a set.
TEST(KeyTouches, AHeldKeyIsAHeldTouchThroughTheSamePhases) {
    KeyTouches keys({{{"Up", "W"}, 100, [](ScreenSize s) { return std::optional(Vector2{s.width / 2.0f, s.height * 0.9f}); }},
                     {{"Space"}, 101, [](ScreenSize) { return std::optional<Vector2>(); }}});
    Input input;
    auto frame = [&](std::set<std::string> held, ScreenSize screen = {800, 600}) {
        PlatformEvents e;
        e.pointers = keys.update(held, screen);
        input.beginFrame(e, screen);
    };
    frame({"W"});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, (Vector2{400, 540}));
    // Both names belong to one entry, so pressing the second and then letting go of the first
    // never ends the touch or begins another.
    frame({"W", "Up"});
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    frame({"Up"}, {1000, 600});  // the window grew: the touch follows its point
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, (Vector2{500, 540}));
    // The count stays at 1 because the ended touch is still listed for this one frame. Space adds
    // none, as its function returns no point.
    frame({"Space"});  // a key without a point now holds nothing
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    frame({});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(KeyTouches, ADraggedTouchIsToldEveryKeyHeld) {
    std::vector<std::set<std::string>> told;
    Vector2 finger{100, 100};
    KeyTouch dragged{{"Left", "Right"}, 106, nullptr, [&](ScreenSize, const std::set<std::string>& held) {
                         told.push_back(held);
                         // The finger moves before it is first reported, so the touch begins at
                         // 110 and not at the starting 100; the next held frame gives 120.
                         finger.x += held.count("Right") ? 10 : -10;
                         return std::optional(finger);
                     }};
    KeyTouches keys({dragged});
    Input input;
    auto frame = [&](std::set<std::string> held) {
        PlatformEvents e;
        e.pointers = keys.update(held, {800, 600});
        input.beginFrame(e, {800, 600});
    };
    frame({"Right", "Space"});
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, (Vector2{110, 100}));
    frame({"Right"});
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, (Vector2{120, 100}));
    frame({});
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    ASSERT_EQ(told.size(), 2u) << "asked only while one of its keys is held";
    EXPECT_EQ(told[0], (std::set<std::string>{"Right", "Space"}));
}

TEST(KeyTouches, AGamepadHoldsKeysOfItsOwn) {
    struct Case {
        Vector2 stick;
        bool a;
        std::set<std::string> held;
    };
    const Case cases[] = {
        {{0, 0}, false, {}},
        {{0.4f, -0.4f}, false, {}},  // not half way
        {{0, 0.9f}, false, {kStickUp}},
        {{-0.7f, -0.7f}, true, {kStickLeft, kStickDown, kPadA}},
        {{1, 0}, false, {kStickRight}},
    };
    for (const Case& c : cases) {
        std::set<std::string> held;
        // The set starts empty, so the comparison also catches a name added by mistake.
        addGamepadKeys(held, c.stick, c.a);
        EXPECT_EQ(held, c.held) << c.stick.x << ", " << c.stick.y;
    }
}
