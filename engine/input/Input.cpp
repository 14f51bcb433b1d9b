/*
 * Turns the raw pointer events of a frame into a list of touches with phases. held_ is the memory
 * that carries over from frame to frame; touches_ is rebuilt from it on each beginFrame, after
 * apply has worked the new events in. The other inputs are plain copies of the frame's values.
 * Call beginFrame once per frame, since every call ages the touches by one step.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <utility>

namespace engine {

// Entries already ending are passed over, so a finger held since an earlier frame that lifts and
// lands again within this one gets a second entry: the frame lists it as Ended and as Began under
// one id.
void Input::apply(const PointerEvent& e) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.id == e.id && !h.ending; });
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            if (it == held_.end())
                held_.push_back({e.id, e.position, e.position, true, false, std::nullopt, std::nullopt});
            break;
        case PointerEvent::Kind::Move:
            // An event that repeats the current position leaves the touch Stationary.
            if (it != held_.end() && !(it->position == e.position)) {
                it->position = e.position;
                it->moved = true;
            }
            break;
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel:
            if (it != held_.end()) {
                it->position = e.position;
                TouchPhase end = e.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                // A touch is seen as Began at least once, even when it ends within the same frame.
                (it->began ? it->endNextFrame : it->ending) = end;
            }
            break;
    }
}

void Input::beginFrame(const PlatformEvents& events, ScreenSize screen) {
    // Touches that ended last frame have been listed once; drop them now.
    held_.erase(std::remove_if(held_.begin(), held_.end(), [](const Held& h) { return h.ending.has_value(); }),
                held_.end());
    // The erase above must come before this loop: an end carried over from the last frame becomes
    // current here and still has to be listed. A tap that goes down and up within one frame is
    // thus Began now and Ended in the next.
    for (Held& h : held_) {
        h.began = false;
        h.moved = false;
        // Set before the events are applied, so the delta covers the whole frame: moves from x 10
        // to 14 and on to 17 give 7.
        h.previous = h.position;
        h.ending = std::exchange(h.endNextFrame, std::nullopt);
    }
    for (const PointerEvent& e : events.pointers) apply(e);

    touches_.clear();
    for (const Held& h : held_) {
        // An end outranks a beginning, and a beginning outranks movement, so a touch that lands
        // and slides in one frame is Began with a delta that need not be zero.
        TouchPhase phase = h.ending ? *h.ending
                           : h.began ? TouchPhase::Began
                           : h.moved ? TouchPhase::Moved
                                     : TouchPhase::Stationary;
        touches_.push_back({h.id, h.position, h.position - h.previous, phase});
    }
    backKey_ = events.backKey;
    navigation_ = events.navigation;
    text_ = events.text;
    stick_ = events.stick;
    screen_ = screen;
}

}  // namespace engine
