#pragma once
// What the two knob joysticks share: the knob follows the finger marker within a rectangle.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Scene;
}

namespace zorvik {

// Moves the marker to the world point under a touch, at the knob's depth in front of the camera.
void moveMarkerToTouch(const engine::Scene& scene, engine::GameObject& marker, engine::Vector2 pixel, float knobDepth);
// The knob takes the marker's local x and y, each limited to ±travel; its depth stays.
void followMarker(engine::Transform& knob, const engine::Transform& marker, engine::Vector2 travel);
// The knob's deflection as a share of its travel per axis.
engine::Vector2 deflection(const engine::Transform& knob, engine::Vector2 travel);
void recentre(engine::Transform& knob);

}  // namespace zorvik
