/*
 * Draws one frame from a collected list, item by item in the list's order, each through its own
 * view; without a camera the background is opaque black.
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

Renderer::Renderer(RenderDevice& device) : device_(device) {}

void Renderer::draw(const Scene& scene, ScreenSize screen) {
    DrawList list = collectDrawList(scene, screen, device_);
    device_.beginFrame(screen, list.camera ? list.camera->background : Color{0, 0, 0, 1});
    for (const DrawItem& item : list.items) item.drawable->draw(device_, item.view);
    device_.endFrame();
}

}  // namespace engine
