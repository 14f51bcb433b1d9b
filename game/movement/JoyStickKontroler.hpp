#pragma once
// The game's own knob joystick, driven by dragging a press that began on the knob.
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRef.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class SterowanieAndroid;
class SterowanieAndroidANIMACJA;

class JoyStickKontroler : public engine::BehaviourOf<JoyStickKontroler> {
public:
    engine::ObjectRef MYSZ;
    engine::Vector2 ZakresRuchu{1, 1};  // knob travel per axis, base-local units
    engine::ObjectRef Lopata;
    engine::ComponentRef<SterowanieAndroid> Sterowanie;
    engine::ComponentRef<SterowanieAndroidANIMACJA> SkryptAnimacji;
    bool AS = false;
    bool JoystickWlaczony = false;

    void start() override;
    void onPressHold() override;
    void onPressUp() override;
};

}  // namespace zorvik
