#include "engine/render/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/View.hpp"

namespace engine {
namespace {

// Beyond this a text picture would be larger than any screen needs.
constexpr int kMaxPixelSize = 512;

float alignedX(const TextBox& box, float width) {
    switch (box.horizontal) {
        case TextAlign::Left: return box.centre.x - box.size.x * 0.5f + width * 0.5f;
        case TextAlign::Right: return box.centre.x + box.size.x * 0.5f - width * 0.5f;
        case TextAlign::Center: break;
    }
    return box.centre.x;
}

float alignedY(const TextBox& box, float height) {
    switch (box.vertical) {
        case VerticalAlign::Top: return box.centre.y + box.size.y * 0.5f - height * 0.5f;
        case VerticalAlign::Bottom: return box.centre.y - box.size.y * 0.5f + height * 0.5f;
        case VerticalAlign::Middle: break;
    }
    return box.centre.y;
}

}  // namespace

PlacedText layoutText(RenderDevice& device, const View& view, const Transform& transform, const std::string& text,
                      const TextLook& look, const TextBox& box) {
    float pixelsPerLocalUnit = view.pixelsPerUnit() * std::fabs(transform.lossyScale().y);
    long pixelSize = std::lround(look.fontSize * pixelsPerLocalUnit);
    if (text.empty() || pixelSize < 1) return {};
    TextStyle style;
    style.pixelSize = int(std::min<long>(pixelSize, kMaxPixelSize));
    style.bold = look.bold;
    style.italic = look.italic;
    style.align = box.horizontal;
    // The rounded pixel size sets the scale, so the text's size in the world does not jitter.
    float rasterScale = float(style.pixelSize) / look.fontSize;
    if (box.wrap && box.size.x > 0) style.wrapWidth = std::max(1, int(std::lround(box.size.x * rasterScale)));

    TextureId texture = device.textTexture(text, style);
    TextureSize pixels = device.textureSize(texture);
    Vector2 size{float(pixels.width) / rasterScale, float(pixels.height) / rasterScale};
    return {texture, {alignedX(box, size.x), alignedY(box, size.y)}, size};
}

void drawText(RenderDevice& device, const View& view, const Transform& transform, const PlacedText& placed,
              Color color) {
    if (!placed.texture) return;
    device.drawQuad(placed.texture, screenCorners(transform, view, placed.centre, placed.size), color, false, false);
}

}  // namespace engine
