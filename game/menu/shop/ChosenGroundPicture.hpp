#pragma once
// The background button's picture: the ground the round will show, as stored.
#include "engine/core/Behaviour.hpp"

namespace engine {
struct Sprite;
}  // namespace engine

namespace zorvik {

class ChosenGroundPicture : public engine::BehaviourOf<ChosenGroundPicture> {
public:
    const engine::Sprite* firstGround = nullptr;
    const engine::Sprite* secondGround = nullptr;
    // Every frame: the choice may come from a click, a script or a reset.
    void update() override;
};

}  // namespace zorvik
