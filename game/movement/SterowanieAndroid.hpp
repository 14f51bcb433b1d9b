#pragma once
// Walks and turns the detector like a tank, from touch regions or the virtual stick.
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRef.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class SterowanieAndroidANIMACJA;

class SterowanieAndroid : public engine::BehaviourOf<SterowanieAndroid> {
public:
    float Speed = 0;               // world units per second at full input
    float RotateSpeedKAMERA = 0;   // degrees per second at full input
    int GranicaGorna = 0, GranicaDolna = 0, GranicaLewa = 0, GranicaPrawa = 0;
    engine::ObjectRef Lopata;
    engine::ComponentRef<SterowanieAndroidANIMACJA> SkryptAnimacji;
    engine::ObjectRef ObjektJoystick;
    engine::ObjectRef PrzyciskLopata;
    short Screenwidth = 0, Screenheight = 0;
    bool JoystickWlaczony = false;
    bool AutoSzukanie = false;

    void start() override;
    void update() override;

    // Walks along the facing by s (-1 to 1), clamped to the bounds, at depth 0.
    void Gora(float s);
    // Turns counter-clockwise (as seen on the screen) by s.
    void Lewo(float s);
    // Turns clockwise by s.
    void Prawo(float s);

    const engine::MessageTable& messages() const override;

private:
    void steerWithStick();
    void steerWithTouches();
    void requestSwing();
};

}  // namespace zorvik
