#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ShapeBody.hpp"

namespace engine {
namespace {

using Pair = std::pair<Collider*, Collider*>;

// Pairs worth testing: never two shapes of one object, never two solid shapes.
class TriggerFilter final : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider& ca = ShapeBody::colliderOf(*a);
        Collider& cb = ShapeBody::colliderOf(*b);
        return &ca.gameObject() != &cb.gameObject() && (ca.isTrigger || cb.isTrigger);
    }
};

// Keeps the pairs that began to overlap; they are reported once Box2D has finished its step,
// because handlers may switch shapes off, which Box2D forbids in the middle of a step.
class BeginRecorder final : public b2ContactListener {
public:
    std::vector<Pair> begun;

private:
    void BeginContact(b2Contact* contact) override {
        begun.emplace_back(&ShapeBody::colliderOf(*contact->GetFixtureA()),
                           &ShapeBody::colliderOf(*contact->GetFixtureB()));
    }
};

// The front-most shape under a point within a depth range; equal depths go to the newer object.
class PointQuery final : public b2QueryCallback {
public:
    PointQuery(Vector2 point, float nearestZ, float farthestZ)
        : point_(point.x, point.y), nearestZ_(nearestZ), farthestZ_(farthestZ) {}
    Collider* best() const { return best_; }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        if (!fixture->TestPoint(point_)) return true;
        Collider& c = ShapeBody::colliderOf(*fixture);
        if (!c.takesPresses) return true;
        float z = c.transform().position().z;
        if (z < nearestZ_ || z > farthestZ_) return true;
        if (!best_ || z < bestZ_ || (z == bestZ_ && c.gameObject().id() > best_->gameObject().id())) {
            best_ = &c;
            bestZ_ = z;
        }
        return true;
    }

    b2Vec2 point_;
    float nearestZ_, farthestZ_;
    Collider* best_ = nullptr;
    float bestZ_ = 0;
};

// Reports go in creation order of the objects, the older object of a pair first, so a run does
// not depend on how Box2D happens to keep its contacts.
void putInCreationOrder(std::vector<Pair>& pairs) {
    auto id = [](const Collider* c) { return c->gameObject().id(); };
    for (auto& [a, b] : pairs)
        if (id(b) < id(a)) std::swap(a, b);
    std::stable_sort(pairs.begin(), pairs.end(), [&](const Pair& x, const Pair& y) {
        return std::pair(id(x.first), id(x.second)) < std::pair(id(y.first), id(y.second));
    });
}

// A pair counts only while both shapes are live: a handler may end the other side's part.
void reportEnter(Collider& self, Collider& other) {
    std::vector<Behaviour*> behaviours = self.gameObject().getComponents<Behaviour>();
    for (Behaviour* b : behaviours)
        if (b->isActiveAndEnabled() && self.isActiveAndEnabled() && other.isActiveAndEnabled())
            b->onTriggerEnter(other);
}

}  // namespace

struct PhysicsWorld::Impl {
    // Declared first so it goes last: bodies leave it as they are destroyed.
    b2World world{b2Vec2(0, 0)};
    TriggerFilter filter;
    BeginRecorder recorder;
    std::unordered_map<const Collider*, std::unique_ptr<ShapeBody>> bodies;
    std::vector<ShapeBody*> moving;
    // Resting shapes whose objects moved since the last step.
    std::vector<ShapeBody*> movedResting;

    // Brings moving shapes and moved resting ones to their objects.
    void follow() {
        for (ShapeBody* body : moving) body->follow();
        for (ShapeBody* body : std::exchange(movedResting, {})) {
            body->queued = false;
            body->follow();
        }
    }

    Impl() {
        world.SetContactFilter(&filter);
        world.SetContactListener(&recorder);
        // Nothing here has forces; clearing them would visit every body at every step.
        world.SetAutoClearForces(false);
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Collider& collider) {
    auto [it, inserted] = impl_->bodies.try_emplace(&collider);
    if (!inserted) return;
    it->second = std::make_unique<ShapeBody>(impl_->world, collider);
    if (it->second->moving()) impl_->moving.push_back(it->second.get());
}

void PhysicsWorld::remove(Collider& collider) {
    auto it = impl_->bodies.find(&collider);
    if (it == impl_->bodies.end()) return;
    std::erase(impl_->moving, it->second.get());
    std::erase(impl_->movedResting, it->second.get());
    impl_->bodies.erase(it);
}

void PhysicsWorld::moved(Collider& collider) {
    auto it = impl_->bodies.find(&collider);
    if (it == impl_->bodies.end() || it->second->moving() || it->second->queued) return;
    it->second->queued = true;
    impl_->movedResting.push_back(it->second.get());
}

void PhysicsWorld::retype(Collider& collider) {
    auto it = impl_->bodies.find(&collider);
    if (it == impl_->bodies.end()) return;
    ShapeBody* body = it->second.get();
    if (body->moving() == collider.movingBody()) return;
    body->setMoving(collider.movingBody());
    if (body->moving()) {
        std::erase(impl_->movedResting, body);
        body->queued = false;
        impl_->moving.push_back(body);
    } else {
        std::erase(impl_->moving, body);
        moved(collider);
    }
}

// The scene's shapes join and leave by themselves as they go live, so the step needs nothing of it.
void PhysicsWorld::step(Scene&) {
    Impl& m = *impl_;
    m.follow();
    // A zero time step only brings contacts up to date: nothing is integrated or solved.
    m.world.Step(0, 0, 0);
    std::vector<Pair> begun = std::exchange(m.recorder.begun, {});
    putInCreationOrder(begun);
    for (auto [a, b] : begun) {
        reportEnter(*a, *b);
        reportEnter(*b, *a);
    }
}

Collider* PhysicsWorld::pick(Vector2 worldPoint) const {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    return pick(worldPoint, -infinity, infinity);
}

Collider* PhysicsWorld::pick(Vector2 worldPoint, float nearestZ, float farthestZ) const {
    // A shape moved since the step is pressed where it is now.
    impl_->follow();
    PointQuery query(worldPoint, nearestZ, farthestZ);
    constexpr float reach = 1e-4f;
    b2AABB box;
    box.lowerBound.Set(worldPoint.x - reach, worldPoint.y - reach);
    box.upperBound.Set(worldPoint.x + reach, worldPoint.y + reach);
    impl_->world.QueryAABB(&query, box);
    return query.best();
}

}  // namespace engine
