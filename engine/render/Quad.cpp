/*
 * Works out where a rectangle in an object's plane lands on screen, and how far it reaches from
 * the object.
 */
#include "engine/render/Quad.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/render/View.hpp"

namespace engine {

std::array<Vector2, 4> screenCorners(const Transform& transform, const View& view, Vector2 centre, Vector2 size) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    auto at = [&](float x, float y) { return view.toScreen(transform.transformPoint({centre.x + x, centre.y + y, 0})); };
    return {at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy)};
}

float cornerRadius(const Transform& transform, Vector2 centre, Vector2 size) {
    Vector3 s = transform.lossyScale();
    // The largest axis scale keeps the radius big enough under uneven scaling and any rotation.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector2 corner{std::fabs(centre.x) + size.x * 0.5f, std::fabs(centre.y) + size.y * 0.5f};
    return corner.length() * scale;
}

}  // namespace engine
