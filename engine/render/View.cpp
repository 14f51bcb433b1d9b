/*
 * Converts between world points and screen pixels, through a camera's projection or, when canvas_
 * is set, through the canvas's transform. The canvas is held by pointer, so it must outlive the
 * view.
 */
#include "engine/render/View.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace engine {

View View::throughCamera(const Projection& projection) {
    View v;
    v.projection_ = projection;
    v.screen_ = projection.screen;
    return v;
}

View View::onCanvas(const Transform& canvas, ScreenSize screen) {
    View v;
    v.canvas_ = &canvas;
    v.screen_ = screen;
    return v;
}

Vector2 View::toScreen(Vector3 world) const {
    if (canvas_) return canvas_->inverseTransformPoint(world).xy();
    return projection_.toScreen(world);
}

Vector3 View::toWorld(Vector2 pixel, Vector3 atDepthOf) const {
    if (canvas_) return canvas_->transformPoint({pixel.x, pixel.y, canvas_->inverseTransformPoint(atDepthOf).z});
    return projection_.toWorld(pixel, projection_.toLocal(atDepthOf).z);
}

float View::pixelsPerUnit() const {
    if (canvas_) {
        float scale = std::fabs(canvas_->lossyScale().y);
        // A canvas's local units are pixels, so its scale is world units per pixel: 0.5 gives 2
        // pixels per unit. A scale of 0 gives 0 instead of a division by zero.
        return scale > 0 ? 1 / scale : 0;
    }
    return projection_.unitsPerPixel > 0 ? 1 / projection_.unitsPerPixel : 0;
}

}  // namespace engine
