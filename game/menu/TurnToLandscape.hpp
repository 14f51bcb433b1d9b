#pragma once
// The menu is laid out for a screen held sideways: on a tall screen it would be a thin band of
// small controls. There a picture asks, without words, to turn the phone: a phone that turns onto
// its side, over everything, taking every touch, until the screen is wider than tall.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class TurnToLandscape : public engine::BehaviourOf<TurnToLandscape> {
public:
    engine::ObjectRef request;  // the picture and the backdrop that takes the touches
    engine::ObjectRef phone;    // the part that turns
    // The object whose keyboard and gamepad focus waits while the request shows, so the keys
    // cannot reach the menu under it either.
    engine::ObjectRef keyFocus;

    void update() override;

private:
    float clock_ = 0;  // seconds into the turning's cycle
};

}  // namespace zorvik
