#pragma once
// The input snapshot of one frame: touches with phases, the back key, typing, a gamepad's stick,
// the screen size.
#include <optional>
#include <vector>

#include "engine/core/Platform.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId;
    Vector2 position;       // pixels from the bottom-left corner
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase;
};

class Input {
public:
    // Takes the frame's snapshot from the raw events since the previous frame.
    void beginFrame(const PlatformEvents& events, ScreenSize screen);

    // Touches in the order they began; an ended touch is listed once, in the frame it ended.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(std::size_t(index)); }
    // The back key went down this frame.
    bool backKeyDown() const { return backKey_; }
    // A widget used this frame's back key (it closed an open list): nobody else sees it.
    void takeBackKey() { backKey_ = false; }
    // Focus keys that went down this frame, in order.
    const std::vector<NavigationKey>& navigation() const { return navigation_; }
    // Typing since the previous frame, in order.
    const std::vector<TextEvent>& text() const { return text_; }
    // A connected gamepad's left stick; nothing without one.
    std::optional<Vector2> stick() const { return stick_; }
    ScreenSize screen() const { return screen_; }

private:
    struct Held {
        int id;
        Vector2 position;
        Vector2 previous;
        bool began;
        bool moved;
        std::optional<TouchPhase> ending;
        std::optional<TouchPhase> endNextFrame;  // began and ended within one frame
    };
    void apply(const PointerEvent& e);

    std::vector<Held> held_;
    std::vector<Touch> touches_;
    bool backKey_ = false;
    std::vector<NavigationKey> navigation_;
    std::vector<TextEvent> text_;
    std::optional<Vector2> stick_;
    ScreenSize screen_;
};

}  // namespace engine
