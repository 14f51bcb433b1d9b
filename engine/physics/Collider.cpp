/*
 * Derives a shape's pose and outline from its object's transform and tells the scene's
 * PhysicsWorld when the shape goes live, moves, changes type or changes scene. The subclasses give
 * only the extents; the base class adds the centre. The world is told only about live shapes, as
 * others have no body there.
 */
#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

ShapePose Collider::pose() const {
    const Transform& t = transform();
    // The heading is where the object's x axis points once projected on the plane, so a tilt
    // about x or y does not spin the shape.
    Vector3 axis = t.rotation().rotate({1, 0, 0});
    // An x axis pointing straight along z has no heading, so the angle is set to 0.
    float angle = axis.x == 0 && axis.y == 0 ? 0 : std::atan2(axis.y, axis.x);
    return {t.position().xy(), angle};
}

ShapeOutline Collider::outline() const {
    Vector3 scale = transform().lossyScale();
    ShapeOutline shape = outlineAt({scale.x, scale.y});
    // The centre keeps the sign of the scale while the extents drop it: an offset of 1 under a
    // scale of -2 lands at -2, on the mirrored side. Rotation is left to the pose.
    shape.center = {offset.x * scale.x, offset.y * scale.y};
    return shape;
}

void Collider::setMovingBody(bool moving) {
    if (moving == movingBody_) return;
    movingBody_ = moving;
    // For a shape that is not live the flag is enough, because its body reads it when it is built.
    if (Scene* s = scene(); s && isActiveAndEnabled()) PhysicsWorld::of(*s).retype(*this);
}

// The world keeps this collider's address from add to remove, so a shape must leave before it is
// destroyed.
void Collider::onLiveChanged(bool live) {
    Scene* s = scene();
    if (!s) return;
    watchPose(live);
    if (live)
        PhysicsWorld::of(*s).add(*this);
    else
        PhysicsWorld::of(*s).remove(*this);
}

void Collider::onPoseChanged() {
    if (Scene* s = scene(); s && isActiveAndEnabled()) PhysicsWorld::of(*s).moved(*this);
}

void Collider::onSceneMoved(Scene& from, Scene& to) {
    if (!isActiveAndEnabled()) return;
    // A body belongs to one Box2D world, so it is destroyed in the old scene and built anew in the
    // other.
    PhysicsWorld::of(from).remove(*this);
    PhysicsWorld::of(to).add(*this);
}

ShapeOutline BoxCollider::outlineAt(Vector2 scale) const {
    return {{}, {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f}, 0};
}

ShapeOutline CircleCollider::outlineAt(Vector2 scale) const {
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, -3) gives 1.5.
    return {{}, {}, std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y))};
}

}  // namespace engine
