#pragma once
// What a frame draws, in order. The renderer draws it; widget touches walk it backwards, so the
// front-most widget is the one drawn last.
#include <vector>

#include "engine/core/Platform.hpp"
#include "engine/render/View.hpp"

namespace engine {

class Camera;
class Drawable;
class RenderDevice;
class Scene;

struct DrawItem {
    Drawable* drawable;
    View view;
};

struct DrawList {
    const Camera* camera = nullptr;  // the scene's main camera; null: no world is drawn
    std::vector<DrawItem> items;
};

// The world through the main camera, only what is in view, farther first and ties in creation
// order; then the widgets of screen canvases in creation order.
DrawList collectDrawList(const Scene& scene, ScreenSize screen, RenderDevice& device);

}  // namespace engine
