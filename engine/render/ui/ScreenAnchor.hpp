#pragma once
// Holds an object under a screen canvas at a point of the screen and scales it with the screen's
// shorter side, so that its children lay out in screen units and keep their place and size when
// the screen changes size or shape (a resized window, a turned phone).
#include <functional>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Platform.hpp"

namespace engine {

class ScreenAnchor : public BehaviourOf<ScreenAnchor> {
public:
    // Fractions of the screen: (0, 0) bottom-left, (1, 1) top-right, (0.5, 0.5) the middle.
    Vector2 anchor{0, 0};
    // From the anchor, screen units.
    Vector2 offset{0, 0};
    // The screen's shorter side in screen units; 40 makes a unit 18 pixels on a 1280 x 720 screen.
    float shortSideUnits = 40;
    // The object's scale in screen units.
    Vector2 scale{1, 1};
    // Above 0: the x scale reaches from the anchor to this many screen units short of the screen's
    // side instead, so a child at x = -1 or 1 keeps that far from the left or right side. The
    // children are then given scales that bring them back to screen units: only their places
    // stretch.
    float sideMargin = 0;
    // Pixels at the top of the screen something over the game covers now (a phone's ad banner);
    // an object anchored to the top (anchor y 1) keeps below them. Unset: nothing covers it.
    std::function<float()> coveredTop;

    void start() override { follow(); }
    void update() override { follow(); }
    // Places the object for a screen of this size.
    void apply(ScreenSize screen);

private:
    void follow();
    float coverNow() const;
    ScreenSize applied_;
    float appliedCover_ = 0;
};

}  // namespace engine
