#include "engine/physics/ShapeBody.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Box2D needs some area: a shape scaled down to nothing keeps a point-like outline.
constexpr float kSmallestExtent = 0.001f;

void fit(b2CircleShape& circle, const ShapeOutline& o) {
    circle.m_p.Set(o.center.x, o.center.y);
    circle.m_radius = std::max(o.radius, kSmallestExtent);
}

void fit(b2PolygonShape& box, const ShapeOutline& o) {
    box.SetAsBox(std::max(o.halfSize.x, kSmallestExtent), std::max(o.halfSize.y, kSmallestExtent),
                 {o.center.x, o.center.y}, 0);
}

}  // namespace

ShapeBody::ShapeBody(b2World& world, Collider& collider)
    : world_(world), collider_(collider), moving_(collider.movingBody()), pose_(collider.pose()),
      outline_(collider.outline()) {
    b2BodyDef body;
    body.type = moving_ ? b2_dynamicBody : b2_staticBody;
    // Bodies never move by themselves; a sleeping pair would stop updating its contact.
    body.allowSleep = false;
    body.position.Set(pose_.position.x, pose_.position.y);
    body.angle = pose_.angle;
    body_ = world_.CreateBody(&body);

    b2FixtureDef fixture;
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider_);
    b2CircleShape circle;
    b2PolygonShape box;
    if (collider_.isCircle()) {
        fit(circle, outline_);
        fixture.shape = &circle;
    } else {
        fit(box, outline_);
        fixture.shape = &box;
    }
    fixture_ = body_->CreateFixture(&fixture);
}

ShapeBody::~ShapeBody() { world_.DestroyBody(body_); }

void ShapeBody::setMoving(bool moving) {
    moving_ = moving;
    body_->SetType(moving ? b2_dynamicBody : b2_staticBody);
    // Setting the transform has the next step look for the pairs the new type takes part in.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

Collider& ShapeBody::colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void ShapeBody::reshape(const ShapeOutline& outline) {
    b2Shape& shape = *fixture_->GetShape();
    if (shape.GetType() == b2Shape::e_circle)
        fit(static_cast<b2CircleShape&>(shape), outline);
    else
        fit(static_cast<b2PolygonShape&>(shape), outline);
    outline_ = outline;
}

void ShapeBody::follow() {
    ShapeOutline outline = collider_.outline();
    bool reshaped = !(outline == outline_);
    if (reshaped) reshape(outline);
    ShapePose pose = collider_.pose();
    // Setting the transform also refreshes the fixture's place in the broad phase.
    if (reshaped || !(pose == pose_)) {
        body_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
        pose_ = pose;
    }
}

}  // namespace engine
