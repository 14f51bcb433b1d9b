#pragma once
// A component the renderer draws: sprites, 3D texts and widgets.
#include "engine/core/Component.hpp"

namespace engine {

class Canvas;
class RenderDevice;
class View;

class Drawable : public Component {
public:
    // A world drawable is depth sorted with the others; a widget on a screen canvas is drawn on top.
    // Null canvas: the world. A widget outside any live canvas is not drawn at all.
    struct Placement {
        bool drawn = true;
        const Canvas* screenCanvas = nullptr;
    };
    virtual Placement placement() const { return {}; }

    // Everything drawn lies within this distance of the object's position, world units; for culling.
    virtual float boundsRadius(RenderDevice& device, const View& view) const = 0;
    virtual void draw(RenderDevice& device, const View& view) const = 0;
    // Drawn after everything else of its kind (world or screen), as an open drop-down list is.
    virtual bool onTop() const { return false; }

protected:
    Drawable() = default;
    Drawable(const Drawable&) = default;
};

}  // namespace engine
