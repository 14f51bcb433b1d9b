/*
 * Stores each pose relative to the parent and computes world values on demand by recursing up to
 * the root, so the cost grows with depth. World setters convert into the parent's space, then
 * changed notifies the owner and everything below it. setParent keeps the links on both sides in
 * step.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

namespace engine {
namespace {

// An axis scaled to 0 has no inverse; returning 0 flattens it instead of producing infinities.
float safeInverse(float v) { return v == 0 ? 0 : 1.0f / v; }

}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    changed();
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quaternion world) {
    Quaternion q = world.normalized();
    // Removes the parent's turn: under a parent at 90 degrees about z, a world turn of 120 is
    // stored as 30.
    localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q;
    changed();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale().scaled(localScale_) : localScale_;
}

// Scales, rotates, then moves; inverseTransformPoint undoes these in reverse. Unrotated, with
// scale 2 and position x 5, local x 1 becomes 7, and (7 - 5) / 2 gives 1 again.
Vector3 Transform::transformPoint(Vector3 local) const {
    return position() + rotation().rotate(local.scaled(lossyScale()));
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    Vector3 s = lossyScale();
    Vector3 unrotated = rotation().inverse().rotate(world - position());
    return unrotated.scaled({safeInverse(s.x), safeInverse(s.y), safeInverse(s.z)});
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Read before the links change, because world values are derived through parent_.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(p);
        setRotation(r);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 6 under a new parent of scale 2 becomes a local 3.
        localScale_ = s.scaled({safeInverse(ps.x), safeInverse(ps.y), safeInverse(ps.z)});
    }
    owner_->hierarchyChanged();
    changed();
}

void Transform::changed() {
    owner_->poseChanged();
    for (Transform* child : children_) child->changed();
}

Transform* Transform::findChild(std::string_view name) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

}  // namespace engine
