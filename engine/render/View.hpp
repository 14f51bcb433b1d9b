#pragma once
// Where a drawable lands on the screen: through the camera for the world, or straight onto a
// screen-space canvas whose local units are pixels from the bottom-left corner.
#include "engine/core/Math.hpp"
#include "engine/core/Platform.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

class Transform;

class View {
public:
    static View throughCamera(const Projection& projection);
    static View onCanvas(const Transform& canvas, ScreenSize screen);

    Vector2 toScreen(Vector3 world) const;
    // The world point under a pixel, at the depth of the world point `atDepthOf`.
    Vector3 toWorld(Vector2 pixel, Vector3 atDepthOf) const;
    // On-screen pixels per world unit (before the drawn object's own scale).
    float pixelsPerUnit() const;
    ScreenSize screen() const { return screen_; }

private:
    Projection projection_;
    const Transform* canvas_ = nullptr;
    ScreenSize screen_;
};

}  // namespace engine
