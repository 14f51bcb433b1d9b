/*
 * Lays a text out around its object's position and draws it. The bounds and the drawing both go
 * through place, so for one view they rest on the same rectangle.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/render/Quad.hpp"
#include "engine/render/TextLayout.hpp"

namespace engine {
namespace {

TextAlign alignOf(TextMesh::Anchor anchor) {
    switch (anchor) {
        case TextMesh::Anchor::Left: return TextAlign::Left;
        case TextMesh::Anchor::Right: return TextAlign::Right;
        case TextMesh::Anchor::Center: break;
    }
    return TextAlign::Center;
}

}  // namespace

PlacedText TextMesh::place(RenderDevice& device, const View& view) const {
    TextBox box;  // of no size unless fitted: the anchor is the object's position
    // In a box of no size, a Left text 4 wide gets its centre at x = 2, so its left end sits on
    // the object. With a fitBox the text lines up with the box's side instead.
    box.horizontal = alignOf(anchor);
    if (fitBox.x > 0 && fitBox.y > 0) {
        box.size = fitBox;
        box.fit = true;
    }
    return layoutText(device, view, transform(), text, {characterSize, bold, italic}, box);
}

float TextMesh::boundsRadius(RenderDevice& device, const View& view) const {
    PlacedText placed = place(device, view);
    return cornerRadius(transform(), placed.centre, placed.size);
}

void TextMesh::draw(RenderDevice& device, const View& view) const {
    drawText(device, view, transform(), place(device, view), color);
}

}  // namespace engine
