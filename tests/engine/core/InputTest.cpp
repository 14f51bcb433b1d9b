// Touch phases over several frames, from raw pointer events.
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"

using namespace engine;

namespace {

PointerEvent ev(PointerEvent::Kind k, int id, float x, float y) { return {k, id, {x, y}}; }
using K = PointerEvent::Kind;

std::vector<TouchPhase> phases(const Input& in) {
    std::vector<TouchPhase> out;
    for (const Touch& t : in.touches()) out.push_back(t.phase);
    return out;
}

}  // namespace

TEST(Input, TouchPhasesOverSeveralFrames) {
    using P = TouchPhase;
    struct Frame {
        std::vector<PointerEvent> events;
        std::vector<P> expected;
    };
    const std::vector<Frame> frames = {
        {{ev(K::Down, 0, 10, 10)}, {P::Began}},
        {{}, {P::Stationary}},
        {{ev(K::Move, 0, 12, 10)}, {P::Moved}},
        {{ev(K::Move, 0, 12, 10)}, {P::Stationary}},  // a move to the same place is no move
        {{ev(K::Down, 1, 50, 50)}, {P::Stationary, P::Began}},
        {{ev(K::Up, 0, 12, 10)}, {P::Ended, P::Stationary}},
        {{}, {P::Stationary}},  // an ended touch is listed once
        {{ev(K::Cancel, 1, 50, 50)}, {P::Canceled}},
        {{}, {}},
        // Down and up within one frame: seen as Began, then Ended in the next frame.
        {{ev(K::Down, 2, 5, 5), ev(K::Up, 2, 5, 5)}, {P::Began}},
        {{}, {P::Ended}},
        {{}, {}},
    };
    Input input;
    int n = 0;
    for (const Frame& f : frames) {
        PlatformEvents e;
        e.pointers = f.events;
        input.beginFrame(e, {800, 600});
        EXPECT_EQ(phases(input), f.expected) << "frame " << n;
        ++n;
    }
}

TEST(Input, PositionsAndDeltasAndTheBackKey) {
    Input input;
    PlatformEvents e;
    e.pointers = {ev(K::Down, 0, 10, 20)};
    input.beginFrame(e, {800, 600});
    e.pointers = {ev(K::Move, 0, 15, 18)};
    e.backKey = true;
    input.beginFrame(e, {800, 600});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).position, (Vector2{15, 18}));
    EXPECT_EQ(input.touch(0).deltaPosition, (Vector2{5, -2}));
    EXPECT_TRUE(input.backKeyDown());
    input.beginFrame({}, {800, 600});
    EXPECT_FALSE(input.backKeyDown());  // only in the frame it went down
}
