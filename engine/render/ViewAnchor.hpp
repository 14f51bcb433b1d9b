#pragma once
// Holds an object that rides on the camera at a point of the view (a corner, say), whatever the
// camera's size and the screen's shape, after every change of either: the screen fit, a resize.
// With a reference size it also keeps its size against the screen's shorter side as the camera
// zooms and the screen turns. A layout that turns with the phone gives it a second place for a
// screen taller than wide.
#include <functional>
#include <optional>

#include "engine/core/Behaviour.hpp"

namespace engine {

class ViewAnchor : public BehaviourOf<ViewAnchor> {
public:
    struct Place {
        // Fractions of the view: (0, 0) bottom-left, (1, 1) top-right.
        Vector2 anchor{0, 0};
        // From the anchor in world units at the reference size.
        Vector2 offset{0, 0};
        // The object's turn about the view's axis, degrees.
        float degrees = 0;
    };

    // Fractions of the view: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 anchor{0, 0};
    // From the anchor in world units at the reference size.
    Vector2 offset{0, 0};
    // The camera size the offset and the scale are meant for, on a landscape screen; 0 keeps both
    // as they are.
    float referenceSize = 0;
    // The object's scale at the reference size.
    Vector3 baseScale{1, 1, 1};
    // Where the object goes instead on a screen taller than wide; elsewhere it keeps the place
    // above and the turn it was given.
    std::optional<Place> upright;
    // Pixels at the top of the screen something over the game covers now (a phone's ad banner);
    // an object anchored to the view's top (anchor y 1) keeps below them. Unset: nothing covers it.
    std::function<float()> coveredTop;

    // After the frame's updates, so the zoom of this frame is seen.
    void lateUpdate() override;

private:
    std::optional<float> ownDegrees_;
};

}  // namespace engine
