#pragma once
// The ground: the scene's picture, or the second one when the player chose it.
#include "engine/core/Behaviour.hpp"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace zorvik {

class TLO : public engine::BehaviourOf<TLO> {
public:
    const engine::Sprite* TLO2 = nullptr;
    void start() override;

private:
    engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace zorvik
