#pragma once
// A sprite repeated over a large rectangle (a ground). Only the tiles in view are drawn, so a
// field of thousands of tiles costs a screenful. Neighbouring tiles may be mirrored, so that the
// edges of a picture that does not tile by itself still meet.
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

class TiledSpriteRenderer : public ComponentOf<TiledSpriteRenderer, SpriteRenderer> {
public:
    // The covered rectangle, centred on the object, local units (before the object's scale).
    Vector2 area{10, 10};
    // Every second tile mirrored in x and every second row in y.
    bool mirrorNeighbours = false;

    float boundsRadius(RenderDevice& device, const View& view) const override;
    void draw(RenderDevice& device, const View& view) const override;
};

}  // namespace engine
