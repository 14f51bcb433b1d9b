/*
 * Converts between screen pixels and world points for an orthographic view. Camera takes a
 * Projection from its transform and the screen size, and its own conversions go through that
 * snapshot, so one kept for longer does not follow a camera that moves.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

Vector3 Projection::toLocal(Vector3 world) const { return rotation.inverse().rotate(world - position); }

Vector3 Projection::toWorld(Vector2 pixel, float distance) const {
    // Pixels count from the corner but camera space from the middle, hence the half-screen shift.
    Vector3 local{(pixel.x - float(screen.width) * 0.5f) * unitsPerPixel,
                  (pixel.y - float(screen.height) * 0.5f) * unitsPerPixel, distance};
    return position + rotation.rotate(local);
}

Vector2 Projection::toScreen(Vector3 world) const {
    // A zero scale comes from a screen of no height; every point then maps to the origin.
    if (unitsPerPixel <= 0) return {};
    Vector3 local = toLocal(world);
    return {local.x / unitsPerPixel + float(screen.width) * 0.5f, local.y / unitsPerPixel + float(screen.height) * 0.5f};
}

Vector2 Projection::halfExtents() const {
    return {float(screen.width) * 0.5f * unitsPerPixel, float(screen.height) * 0.5f * unitsPerPixel};
}

Projection Camera::projection(ScreenSize screen) const {
    // A screen of no height (a minimised window) shows nothing rather than dividing by zero.
    float unitsPerPixel = screen.height > 0 ? 2 * size / float(screen.height) : 0;
    return {transform().position(), transform().rotation(), unitsPerPixel, screen};
}

Vector3 Camera::screenToWorld(Vector2 pixel, ScreenSize screen, float distance) const {
    return projection(screen).toWorld(pixel, distance);
}

Vector2 Camera::worldToScreen(Vector3 world, ScreenSize screen) const { return projection(screen).toScreen(world); }

Camera* Camera::main(const Scene& scene) {
    for (Camera* camera : scene.componentsOf<Camera>())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

}  // namespace engine
