#pragma once
// Trigger shapes: a box or a circle that follows its object's world position, rotation about z and
// scale. Overlaps between shapes and presses on them reach the object's behaviours.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// Where a shape's object stands in the plane.
struct ShapePose {
    Vector2 position;  // world units
    float angle = 0;   // radians, counter-clockwise about z
    friend bool operator==(ShapePose, ShapePose) = default;
};

// The outline of a shape in its object's frame, already scaled by the object's world scale.
struct ShapeOutline {
    Vector2 center;    // the scaled offset
    Vector2 halfSize;  // boxes
    float radius = 0;  // circles
    friend bool operator==(ShapeOutline, ShapeOutline) = default;
};

class Collider : public Component {
public:
    // Shapes never push each other; a pair is reported when at least one of the two is a trigger.
    bool isTrigger = true;
    // False for a shape that only meets other shapes (a detector's reach, say): a press passes
    // through it to whatever lies behind.
    bool takesPresses = true;
    // The shape's centre in the object's local frame; it turns and scales with the object.
    Vector2 offset{};
    // Rides on something that moves every frame (the detector head, the shovel). Only pairs with at
    // least one moving shape are tested, so thousands of resting shapes never test each other.
    // A shape switched between the two while live is a shape anew: an overlap it is in reports again.
    bool movingBody() const { return movingBody_; }
    void setMovingBody(bool moving);

    // Circles or boxes, as their physics bodies are built.
    virtual bool isCircle() const = 0;
    ShapePose pose() const;
    ShapeOutline outline() const;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    // The outline for a world scale; extents are never negative.
    virtual ShapeOutline outlineAt(Vector2 scale) const = 0;

private:
    // A live shape takes part in its scene's physics world; any other leaves it.
    void onLiveChanged(bool live) override;
    void onSceneMoved(Scene& from, Scene& to) override;
    // A resting shape is brought to its object's new pose at the next step.
    void onPoseChanged() override;

    bool movingBody_ = false;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    // Full width and height in the object's local units, before scaling.
    Vector2 size{1, 1};

    bool isCircle() const override { return false; }

protected:
    ShapeOutline outlineAt(Vector2 scale) const override;
};

class CircleCollider : public ComponentOf<CircleCollider, Collider> {
public:
    // Local units; scaled by the larger of the object's x and y scale.
    float radius = 0.5f;

    bool isCircle() const override { return true; }

protected:
    ShapeOutline outlineAt(Vector2 scale) const override;
};

}  // namespace engine
