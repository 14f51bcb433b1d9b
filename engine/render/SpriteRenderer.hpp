#pragma once
// Draws a sprite centred on its object, with the object's world scale and rotation.
#include "engine/core/Math.hpp"
#include "engine/render/Drawable.hpp"

namespace engine {

struct Sprite;

class SpriteRenderer : public ComponentOf<SpriteRenderer, Drawable> {
public:
    // Nothing is drawn without a sprite; resources keep sprites alive for the whole run.
    const Sprite* sprite = nullptr;
    Color color;  // tint with alpha
    bool flipX = false;
    bool flipY = false;

    float boundsRadius(RenderDevice& device, const View& view) const override;
    void draw(RenderDevice& device, const View& view) const override;
};

}  // namespace engine
