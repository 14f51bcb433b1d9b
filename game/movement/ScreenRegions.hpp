#pragma once
// The screen cut in whole-number thirds of the height and halves and fifths of the width; every
// test is strict, so a touch exactly on a border lies on neither side.
#include "engine/core/Math.hpp"

namespace zorvik {

struct ScreenRegions {
    int width, height;

    int half() const { return width / 2; }
    int third() const { return height / 3; }
    int twoThirds() const { return (2 * height) / 3; }
    int fifth() const { return width / 5; }
    int fourFifths() const { return (width / 5) * 4; }

    bool middleBand(engine::Vector2 p) const { return p.y > float(third()) && p.y < float(twoThirds()); }
    bool turnRight(engine::Vector2 p) const { return p.x > float(half()) && middleBand(p); }
    bool turnLeft(engine::Vector2 p) const { return p.x < float(half()) && middleBand(p); }
    bool walkBack(engine::Vector2 p) const {
        return p.y < float(third()) && p.x > float(fifth()) && p.x < float(fourFifths());
    }
    bool walkForward(engine::Vector2 p) const { return p.y > float(twoThirds()); }
    // The bottom-right corner, where a held finger swings the detector.
    bool searchArea(engine::Vector2 p) const { return p.y < float(third()) && p.x > float(fourFifths()); }
    // The bottom-left corner, where the polling knob takes its finger.
    bool stickCorner(engine::Vector2 p) const { return p.y < float(third()) && p.x < float(fifth()); }
};

}  // namespace zorvik
