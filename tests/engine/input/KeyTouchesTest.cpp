// Held keys become held touches: down, still, moved with their point, up.
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/input/KeyTouches.hpp"

using namespace engine;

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
    frame({"W", "Up"});
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    frame({"Up"}, {1000, 600});  // the window grew: the touch follows its point
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, (Vector2{500, 540}));
    frame({"Space"});  // a key without a point now holds nothing
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    frame({});
    EXPECT_EQ(input.touchCount(), 0);
}
