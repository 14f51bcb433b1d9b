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
// A fitted text is drawn no smaller than this share of its size: smaller, it is no longer read.
constexpr float kSmallestFitShare = 0.7f;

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

// The text at one pixel size, optionally wrapped at the box's width; `rasterScale` is pixels per
// local unit.
PlacedText measured(RenderDevice& device, const std::string& text, TextStyle style, float rasterScale,
                    const TextBox& box, bool wrapped) {
    // A wrap width of 0 stands for no wrapping, so a narrow box is held to at least 1 pixel. At 20
    // pixels per unit a box 3.5 wide wraps at 70.
    style.wrapWidth = wrapped && box.size.x > 0 ? std::max(1, int(std::lround(box.size.x * rasterScale))) : 0;
    TextureId texture = device.textTexture(text, style);
    TextureSize pixels = device.textureSize(texture);
    Vector2 size{float(pixels.width) / rasterScale, float(pixels.height) / rasterScale};
    return {texture, {alignedX(box, size.x), alignedY(box, size.y)}, size};
}

bool inside(const PlacedText& placed, const TextBox& box) {
    return placed.size.x <= box.size.x && placed.size.y <= box.size.y;
}

// Fewer lines first, then smaller letters, measured each time: fonts differ too much by script for
// an estimate to hold.
PlacedText fitted(RenderDevice& device, const std::string& text, TextStyle style, float rasterScale,
                  const TextBox& box, PlacedText placed) {
    bool wrapped = box.wrap;
    if (!wrapped && placed.size.y > 0 && box.size.y >= 2 * placed.size.y) {
        PlacedText onLines = measured(device, text, style, rasterScale, box, true);
        wrapped = true;
        if (inside(onLines, box)) return onLines;
        placed = onLines;
    }
    const int smallest = std::max(1, int(std::ceil(float(style.pixelSize) * kSmallestFitShare)));
    for (int tries = 0; tries < 8 && !inside(placed, box) && style.pixelSize > smallest; ++tries) {
        const float scale = std::min(box.size.x / placed.size.x, box.size.y / placed.size.y);
        style.pixelSize = std::clamp(int(std::floor(float(style.pixelSize) * scale)), smallest, style.pixelSize - 1);
        placed = measured(device, text, style, rasterScale, box, wrapped);
    }
    return placed;
}

}  // namespace

PlacedText layoutText(RenderDevice& device, const View& view, const Transform& transform, const std::string& text,
                      const TextLook& look, const TextBox& box) {
    float pixelsPerLocalUnit = view.pixelsPerUnit() * std::fabs(transform.lossyScale().y);
    long pixelSize = std::lround(look.fontSize * pixelsPerLocalUnit);
    // This also rules out a font size of 0, by which rasterScale is divided below.
    if (text.empty() || pixelSize < 1) return {};
    TextStyle style;
    // A capped text keeps its local size and loses only sharpness: at font size 1, 1000 wanted
    // pixels become 512, and rasterScale drops to 512 with them.
    style.pixelSize = int(std::min<long>(pixelSize, kMaxPixelSize));
    style.bold = look.bold;
    style.italic = look.italic;
    style.align = box.horizontal;
    // The rounded pixel size sets the scale, so the text's size in the world does not jitter.
    float rasterScale = float(style.pixelSize) / look.fontSize;
    PlacedText placed = measured(device, text, style, rasterScale, box, box.wrap);
    const bool boxed = box.size.x > 0 && box.size.y > 0;
    if (!box.fit || !boxed || !placed.texture || inside(placed, box)) return placed;
    return fitted(device, text, style, rasterScale, box, placed);
}

void drawText(RenderDevice& device, const View& view, const Transform& transform, const PlacedText& placed,
              Color color) {
    if (!placed.texture) return;
    device.drawQuad(placed.texture, screenCorners(transform, view, placed.centre, placed.size), color, false, false);
}

}  // namespace engine
