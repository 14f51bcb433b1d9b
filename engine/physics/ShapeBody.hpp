#pragma once
// One live shape in a Box2D world: a body of its own with one sensor fixture. Moving shapes are
// dynamic bodies, resting ones static, because Box2D makes contacts only where a body is dynamic.
#include <box2d/box2d.h>

#include "engine/physics/Collider.hpp"

namespace engine {

class ShapeBody {
public:
    ShapeBody(b2World& world, Collider& collider);
    ~ShapeBody();
    ShapeBody(const ShapeBody&) = delete;
    ShapeBody& operator=(const ShapeBody&) = delete;

    Collider& collider() const { return collider_; }
    bool moving() const { return moving_; }
    // Becomes a moving or a resting body; its contacts start again.
    void setMoving(bool moving);
    // Queued to follow its object at the next step.
    bool queued = false;
    // Takes the object's current pose and size, touching Box2D only for what changed. The fixture
    // is reshaped in place, so a shape that grows while it overlaps does not report again.
    void follow();

    static Collider& colliderOf(b2Fixture& fixture);

private:
    void reshape(const ShapeOutline& outline);

    b2World& world_;
    Collider& collider_;
    bool moving_;
    b2Body* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    ShapePose pose_;
    ShapeOutline outline_;
};

}  // namespace engine
