#pragma once
// A picture going on past its top or bottom edge: the rows along that edge, mirrored and stretched
// out to the edge of the view, so the picture's own edge colours fill the rest of the screen. The
// picture itself lies on the object as a SpriteRenderer's would, and is not drawn.
#include <optional>

#include "engine/render/SpriteRenderer.hpp"

namespace engine {

class EdgeStretchRenderer : public ComponentOf<EdgeStretchRenderer, SpriteRenderer> {
public:
    enum class Edge { Top, Bottom };
    Edge edge = Edge::Top;
    // The part of the picture's height, from the edge, that is stretched; the rest of the
    // stretched picture lies past the view. At least a row of the texture.
    float band = 0.01f;

    // The rectangle the stretched picture covers in this view, local units (before the object's
    // scale); nothing when the view ends before the edge.
    struct Area {
        Vector2 centre, size;
    };
    std::optional<Area> stretched(const View& view) const;

    float boundsRadius(RenderDevice& device, const View& view) const override;
    void draw(RenderDevice& device, const View& view) const override;
};

}  // namespace engine
