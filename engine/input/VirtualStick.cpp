/*
 * Turns a dragging finger, or else the gamepad's stick, into two axes and a knob position. refresh
 * does the work at most once per frame number, called by update or by the first axis query, so the
 * readers of a frame get the same state whatever the order of updates. It records the owning
 * finger (-1 for none), its offset and the gamepad's deflection, which axis and placeKnob then
 * read.
 */
#include "engine/input/VirtualStick.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"

namespace engine {

float VirtualStick::axis(std::string_view name) const {
    refresh();
    // With a range of 50, an offset of 25 pixels gives 0.5. A range of zero or less would spoil
    // the division, so the gamepad is read instead.
    Vector2 deflection = finger_ >= 0 && movementRange > 0 ? offset_ * (1.0f / float(movementRange)) : gamepad_;
    float value = name == kVertical ? deflection.y : name == kHorizontal ? deflection.x : 0;
    return std::clamp(value, -1.0f, 1.0f);
}

// Follows the input once per frame, whoever asks first.
void VirtualStick::refresh() const {
    if (frame_ == Time::frameCount() || !isActiveAndEnabled()) return;
    frame_ = Time::frameCount();
    gamepad_ = input().stick().value_or(Vector2{});
    Vector2 centre = transform().position().xy();
    const Touch* dragging = nullptr;
    for (const Touch& t : input().touches()) {
        // Only a touch that begins within reach takes a free stick; a finger that slides in from
        // outside does not. Once taken, the stick ignores other fingers until its own is released.
        if (t.fingerId == finger_) dragging = &t;
        else if (finger_ < 0 && t.phase == TouchPhase::Began && (t.position - centre).length() <= captureRadius) {
            finger_ = t.fingerId;
            dragging = &t;
        }
    }
    // A finger missing from the list counts as released too, so the stick cannot stay deflected by
    // a touch that is gone.
    bool released = !dragging || dragging->phase == TouchPhase::Ended || dragging->phase == TouchPhase::Canceled;
    if (released) {
        finger_ = -1;
        offset_ = {};
    } else {
        Vector2 d = dragging->position - centre;
        float range = float(movementRange);
        float len = d.length();
        // Past the range the offset is shortened but keeps its direction: with a range of 50, (60,
        // 80) has length 100 and becomes (30, 40).
        offset_ = len > range && len > 0 ? d * (range / len) : d;
    }
    placeKnob();
}

void VirtualStick::placeKnob() const {
    Transform* knob = transform().findChild(kKnob);
    if (!knob) return;
    Vector2 shown = finger_ >= 0 ? offset_ : gamepad_ * float(movementRange);
    knob->setLocalPosition({shown.x, shown.y, knob->localPosition().z});
}

// refresh does nothing while the stick is disabled, so the drag has to be dropped here. A finger
// still down afterwards must lift and begin again to take the stick.
void VirtualStick::onDisable() {
    finger_ = -1;
    offset_ = {};
}

}  // namespace engine
