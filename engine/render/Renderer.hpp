#pragma once
// Draws a scene through its main camera: the world farther first, ties in creation order, only
// what is in view; then the widgets of screen canvases on top, in creation order.
namespace engine {

class RenderDevice;
class Scene;
struct ScreenSize;

class Renderer {
public:
    // Sprites come resolved on their renderers, so drawing needs no resources.
    explicit Renderer(RenderDevice& device);
    void draw(const Scene& scene, ScreenSize screen);

private:
    RenderDevice& device_;
};

}  // namespace engine
