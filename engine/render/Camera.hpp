#pragma once
// An orthographic camera: it sits where its object is and looks toward growing depth; the object's
// rotation turns the view.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Platform.hpp"

namespace engine {

// The camera's view taken once: where it is, how it turns, how much world a pixel spans.
struct Projection {
    Vector3 position;
    Quaternion rotation;
    float unitsPerPixel = 0;
    ScreenSize screen;

    // Camera space: x to the right of the screen, y up it, z the distance in front of the camera.
    Vector3 toLocal(Vector3 world) const;
    // The world point under a pixel (from the bottom-left), `distance` in front of the camera.
    Vector3 toWorld(Vector2 pixel, float distance) const;
    Vector2 toScreen(Vector3 world) const;
    // Half the visible width and height, world units.
    Vector2 halfExtents() const;
};

class Camera : public ComponentOf<Camera> {
public:
    // Half the visible height in world units; the width follows the screen's proportions.
    float size = 5;
    Color background{0, 0, 0, 1};
    // Only what lies between these distances in front of the camera is drawn or touched.
    float nearClip = 0.3f;
    float farClip = 1000;

    Projection projection(ScreenSize screen) const;
    Vector3 screenToWorld(Vector2 pixel, ScreenSize screen, float distance) const;
    Vector2 worldToScreen(Vector3 world, ScreenSize screen) const;

    // The first live camera in creation order; null when the scene has none.
    static Camera* main(const Scene& scene);
};

}  // namespace engine
