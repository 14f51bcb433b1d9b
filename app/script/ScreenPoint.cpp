/*
 * Takes an object's world position to a pixel by one of two ways. It looks for a canvas from the
 * object up through its parents; a screen overlay maps the position straight to the screen, while
 * a canvas of another mode, or none, leads through the scene's main camera.
 */
#include "app/script/ScreenPoint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/View.hpp"
#include "engine/render/ui/Canvas.hpp"

namespace zorvik::app {
namespace {

// The nearest canvas on the object or above it, as widgets find theirs.
const engine::Canvas* canvasOf(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* c = t->gameObject().getComponent<engine::Canvas>()) return c;
    return nullptr;
}

}  // namespace

std::variant<engine::Vector2, std::string> screenPoint(const engine::GameObject& object, engine::ScreenSize screen) {
    engine::Vector3 world = object.transform().position();
    const engine::Canvas* canvas = canvasOf(object);
    if (canvas && canvas->mode == engine::Canvas::Mode::ScreenOverlay)
        return engine::View::onCanvas(canvas->transform(), screen).toScreen(world);
    // An object outside a scene has no camera to ask and ends in the same message as a scene
    // without one.
    const engine::Camera* camera = object.scene() ? engine::Camera::main(*object.scene()) : nullptr;
    if (!camera) return "no live camera shows \"" + object.name() + "\"";
    return camera->worldToScreen(world, screen);
}

}  // namespace zorvik::app
