#pragma once
// Holds an object that rides on the camera at a point of the view (a corner, say), whatever the
// camera's size and the screen's shape, after every change of either: the screen fit, a resize.
// With a reference size it also keeps its size against the screen's shorter side as the camera
// zooms and the screen turns.
#include "engine/core/Behaviour.hpp"

namespace engine {

class ViewAnchor : public BehaviourOf<ViewAnchor> {
public:
    // Fractions of the view: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 anchor{0, 0};
    // From the anchor in world units at the reference size.
    Vector2 offset{0, 0};
    // The camera size the offset and the scale are meant for, on a landscape screen; 0 keeps both
    // as they are.
    float referenceSize = 0;
    // The object's scale at the reference size.
    Vector3 baseScale{1, 1, 1};

    // After the frame's updates, so the zoom of this frame is seen.
    void lateUpdate() override;
};

}  // namespace engine
