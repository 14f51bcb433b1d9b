#pragma once
// A text standing in the world, at its object's position, scale and rotation.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/Drawable.hpp"

namespace engine {

struct PlacedText;

class TextMesh : public ComponentOf<TextMesh, Drawable> {
public:
    // Where the object's position sits on the text: its middle, or the middle of its left or right end.
    enum class Anchor { Center, Left, Right };

    std::string text;
    Color color;
    float characterSize = 1;  // em size in world units, before the object's scale
    Anchor anchor = Anchor::Center;
    bool bold = false;
    bool italic = false;
    // Above zero: a rectangle centred on the object (local units, before its scale) that the text
    // is made to lie inside, on two lines when they fit, drawn smaller when still too large.
    Vector2 fitBox{0, 0};

    float boundsRadius(RenderDevice& device, const View& view) const override;
    void draw(RenderDevice& device, const View& view) const override;
    // Where the text lies, local units, as it is drawn in this view.
    PlacedText place(RenderDevice& device, const View& view) const;
};

}  // namespace engine
