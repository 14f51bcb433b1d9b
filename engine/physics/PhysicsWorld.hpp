#pragma once
// Trigger shapes of one scene and their first-overlap contacts; pointer hits on shapes.
#include <memory>

#include "engine/core/Math.hpp"

namespace engine {

class Collider;
class Scene;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Moves shapes to their objects and reports pairs that began to overlap.
    void step(Scene& scene);
    // The front-most live shape (nearest the camera, that is the smallest depth) under a world point.
    Collider* pick(Vector2 worldPoint) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
