/*
 * Builds the ordered list of what a frame draws. Drawables on screen canvases go straight to an
 * overlay list, while world drawables are culled against the main camera and sorted by depth. The
 * overlay is appended last, so it covers the world.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/ui/Canvas.hpp"

namespace engine {
namespace {

struct WorldItem {
    float depth;
    DrawItem item;
};

// Depth is tested at the object's position alone, while the sides are widened by the radius, so an
// object centred just off screen still counts while part of it may show.
bool inView(Vector3 local, float radius, const Projection& projection, const Camera& camera) {
    if (local.z < camera.nearClip || local.z > camera.farClip) return false;
    Vector2 half = projection.halfExtents();
    return std::fabs(local.x) <= half.x + radius && std::fabs(local.y) <= half.y + radius;
}

// Open lists go last, keeping the order of the rest.
void raiseOnTop(std::vector<DrawItem>& items) {
    std::stable_partition(items.begin(), items.end(), [](const DrawItem& i) { return !i.drawable->onTop(); });
}

}  // namespace

DrawList collectDrawList(const Scene& scene, ScreenSize screen, RenderDevice& device) {
    DrawList list;
    list.camera = Camera::main(scene);
    std::optional<Projection> projection;
    if (list.camera) projection = list.camera->projection(screen);

    std::vector<WorldItem> world;
    std::vector<DrawItem> overlay;
    for (Drawable* drawable : scene.componentsOf<Drawable>()) {
        if (!drawable->isActiveAndEnabled()) continue;
        Drawable::Placement placement = drawable->placement();
        if (!placement.drawn) continue;
        if (placement.screenCanvas) {
            overlay.push_back({drawable, View::onCanvas(placement.screenCanvas->transform(), screen)});
            continue;
        }
        // Without a live camera the world is left out, but screen widgets are still collected.
        if (!projection) continue;
        View view = View::throughCamera(*projection);
        Vector3 local = projection->toLocal(drawable->transform().position());
        if (inView(local, drawable->boundsRadius(device, view), *projection, *list.camera))
            world.push_back({local.z, {drawable, view}});
    }
    // Strictly greater with a stable sort: depths 5, 12, 5 become 12, 5, 5, and the two fives keep
    // their order.
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) { return a.depth > b.depth; });

    for (const WorldItem& w : world) list.items.push_back(w.item);
    // Raised separately before joining, so an open list in the world still lies beneath the screen
    // widgets.
    raiseOnTop(list.items);
    raiseOnTop(overlay);
    list.items.insert(list.items.end(), overlay.begin(), overlay.end());
    return list;
}

}  // namespace engine
