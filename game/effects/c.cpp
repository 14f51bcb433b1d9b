#include "game/effects/c.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace zorvik {

namespace {
constexpr float kDegreesPerSecond = 500;
}  // namespace

void c::update() {
    engine::Transform& t = transform();
    // About the world's axis: the turn goes before the object's own rotation.
    t.setRotation(engine::Quaternion::axisAngle({0, 1, 0}, kDegreesPerSecond * engine::Time::delta()) * t.rotation());
}

}  // namespace zorvik
