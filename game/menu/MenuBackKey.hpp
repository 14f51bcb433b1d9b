#pragma once
// The back key in the menu (Escape, Android's back, a gamepad's B): closes the panel in view, or
// on the main menu runs the exit, which asks first while "Wychodzenie" is "ON".
#include "engine/core/Behaviour.hpp"

namespace zorvik {

class MenuBackKey : public engine::BehaviourOf<MenuBackKey> {
public:
    void update() override;
};

}  // namespace zorvik
