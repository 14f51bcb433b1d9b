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

    float boundsRadius(RenderDevice& device, const View& view) const override;
    void draw(RenderDevice& device, const View& view) const override;

private:
    PlacedText place(RenderDevice& device, const View& view) const;
};

}  // namespace engine
