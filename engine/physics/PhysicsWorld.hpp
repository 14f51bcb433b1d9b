#pragma once
// Trigger shapes of one scene and their first-overlap contacts; pointer hits on shapes.
//
// Moving shapes follow their objects at every step. Resting shapes take their object's pose when
// they go live, and again at the next step or pick after their object (or a parent) was moved,
// rotated or scaled. That keeps a step's work to the moving shapes and the resting ones that moved.
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

class Collider;

class PhysicsWorld final : public ScenePart {
public:
    // The scene's world.
    static PhysicsWorld& of(const Scene& scene) { return scene.part<PhysicsWorld>(); }

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Moves shapes to their objects and reports pairs that began to overlap.
    void step(Scene& scene);
    // The front-most live shape (nearest the camera, that is the smallest depth) under a world point.
    // Of two at the same depth the later-created object wins, as it is drawn over the other.
    Collider* pick(Vector2 worldPoint) const;
    // The same among shapes whose depth lies in [nearestZ, farthestZ] (a camera's clip range).
    Collider* pick(Vector2 worldPoint, float nearestZ, float farthestZ) const;

    // Shapes join when they go live and leave when they stop being live.
    void add(Collider& collider);
    void remove(Collider& collider);
    // A live shape's object changed its pose; a resting shape catches up at the next step.
    void moved(Collider& collider);
    // A live shape changed between moving and resting.
    void retype(Collider& collider);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
