#pragma once
// Draws a scene through its camera: farther from the camera first, ties in creation order.
namespace engine {

class RenderDevice;
class Resources;
class Scene;
struct ScreenSize;

class Renderer {
public:
    Renderer(RenderDevice& device, Resources& resources);
    void draw(const Scene& scene, ScreenSize screen);

private:
    RenderDevice& device_;
    Resources& resources_;
};

}  // namespace engine
