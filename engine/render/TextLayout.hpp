#pragma once
// Lays a text into a box of an object's local plane: rasterised at its on-screen size, so it stays
// sharp at any zoom, and placed by its alignment.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

class Transform;
class View;

enum class VerticalAlign { Top, Middle, Bottom };

struct TextLook {
    float fontSize = 1;  // em size, local units
    bool bold = false;
    bool italic = false;
};

struct TextBox {
    Vector2 centre;  // local units
    Vector2 size;    // local units; the text may overflow it
    bool wrap = false;  // lines wrap at the box's width
    TextAlign horizontal = TextAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    // The text is made to lie inside the box: a text that may not wrap goes onto more lines when the
    // box is at least two lines high, and what is still too large is drawn smaller, down to 70 % of
    // its size (past that it would not be read: such a text needs a larger box).
    bool fit = false;
};

// The text's picture and the rectangle it covers, local units; no texture for empty or unseen text.
struct PlacedText {
    TextureId texture;
    Vector2 centre;
    Vector2 size;
};

PlacedText layoutText(RenderDevice& device, const View& view, const Transform& transform, const std::string& text,
                      const TextLook& look, const TextBox& box);

void drawText(RenderDevice& device, const View& view, const Transform& transform, const PlacedText& placed,
              Color color);

}  // namespace engine
