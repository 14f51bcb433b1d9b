#pragma once
// Marks an object whose children are widgets, and says where they are drawn.
#include "engine/core/Component.hpp"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
public:
    enum class Mode {
        // Over the world, in creation order; widget positions and sizes are pixels from the
        // bottom-left corner of the screen (the canvas object's local units).
        ScreenOverlay,
        // In the world: widget positions and sizes are world units and widgets are depth sorted with
        // sprites, so overlays cloned at world positions land where they were placed.
        World,
    };
    Mode mode = Mode::ScreenOverlay;
};

}  // namespace engine
