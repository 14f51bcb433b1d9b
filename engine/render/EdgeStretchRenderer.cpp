#include "engine/render/EdgeStretchRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/View.hpp"

namespace engine {
namespace {

// The stretch reaches this much past the view's edge, so rounding never leaves its last row bare.
constexpr float kPastTheView = 1.01f;

// How far above (+1) or below (-1) the object's local x axis the screen reaches, local units.
float farthestSeen(const Transform& t, const View& view, float side) {
    const ScreenSize s = view.screen();
    const Vector2 corners[4] = {{0, 0}, {float(s.width), 0}, {float(s.width), float(s.height)}, {0, float(s.height)}};
    float farthest = -INFINITY;
    for (Vector2 c : corners) farthest = std::max(farthest, side * t.inverseTransformPoint(view.toWorld(c, t.position())).y);
    return farthest;
}

}  // namespace

float EdgeStretchRenderer::boundsRadius(RenderDevice& device, const View& view) const {
    if (!sprite) return 0;
    // Whatever of the stretch is seen lies between the picture and the farthest corner of the view.
    const float side = edge == Edge::Top ? 1.0f : -1.0f;
    const float reach = std::max(farthestSeen(transform(), view, side), sprite->size.y * 0.5f);
    return std::max(SpriteRenderer::boundsRadius(device, view), cornerRadius(transform(), {}, {sprite->size.x, 2 * reach}));
}

std::optional<EdgeStretchRenderer::Area> EdgeStretchRenderer::stretched(const View& view) const {
    if (!sprite || sprite->size.y <= 0 || band <= 0) return std::nullopt;
    const float side = edge == Edge::Top ? 1.0f : -1.0f;
    const float edgeAt = sprite->size.y * 0.5f;
    const float reach = farthestSeen(transform(), view, side) - edgeAt;
    if (reach <= 0) return std::nullopt;
    // Scaled so that the band ends past the view.
    const float length = reach * kPastTheView / std::min(band, 1.0f);
    return Area{{0, side * (edgeAt + length * 0.5f)}, {sprite->size.x, length}};
}

void EdgeStretchRenderer::draw(RenderDevice& device, const View& view) const {
    if (!sprite || !sprite->texture) return;
    const std::optional<Area> area = stretched(view);
    // Mirrored, so that the edge's own rows lie along the edge.
    if (area) device.drawQuad(sprite->texture, screenCorners(transform(), view, area->centre, area->size), color, flipX, !flipY);
}

}  // namespace engine
