#pragma once
// The screen corners of a rectangle that lies in an object's local plane.
#include <array>

#include "engine/core/Math.hpp"

namespace engine {

class Transform;
class View;

// Bottom-left, bottom-right, top-right, top-left, as the device takes them; `centre` and `size` are
// local units, before the object's scale.
std::array<Vector2, 4> screenCorners(const Transform& transform, const View& view, Vector2 centre, Vector2 size);

// The distance from the object's position to the rectangle's farthest corner, world units.
float cornerRadius(const Transform& transform, Vector2 centre, Vector2 size);

}  // namespace engine
