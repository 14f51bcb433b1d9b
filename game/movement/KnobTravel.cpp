/*
 * Carries a touch through to a steering strength in three steps: screen pixel to marker, marker to
 * knob, knob to deflection. Callers run them in that order, since each reads the position the one
 * before it set.
 */
#include "game/movement/KnobTravel.hpp"

#include <algorithm>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

namespace zorvik {
namespace {

// The camera sits at depth -10: an object at depth z lies z + 10 in front of it.
constexpr float kCameraDistance = 10;

}  // namespace

void moveMarkerToTouch(const engine::Scene& scene, engine::GameObject& marker, engine::Vector2 pixel, float knobDepth) {
    engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) return;
    engine::ScreenSize screen = scene.engine().input().screen();
    marker.transform().setPosition(camera->screenToWorld(pixel, screen, knobDepth + kCameraDistance));
}

void followMarker(engine::Transform& knob, const engine::Transform& marker, engine::Vector2 travel) {
    engine::Vector3 m = marker.localPosition();
    // With a travel of 1, a marker at 1.7 leaves the knob at 1. Travel must not be negative, as
    // clamp needs its low bound first.
    float x = std::clamp(m.x, -travel.x, travel.x);
    float y = std::clamp(m.y, -travel.y, travel.y);
    knob.setLocalPosition({x, y, knob.localPosition().z});
}

engine::Vector2 deflection(const engine::Transform& knob, engine::Vector2 travel) {
    engine::Vector3 k = knob.localPosition();
    // An axis with no travel reports 0 instead of dividing by zero.
    return {travel.x != 0 ? k.x / travel.x : 0, travel.y != 0 ? k.y / travel.y : 0};
}

void recentre(engine::Transform& knob) { knob.setLocalPosition({0, 0, 0}); }

}  // namespace zorvik
