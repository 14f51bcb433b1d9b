#pragma once
// "JoyStickKontroler PROBA ULEPSZENIA": the knob variant that polls the bottom-left corner and
// reaches the movement object by messages by name.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class JoyStickKontrolerProbaUlepszenia : public engine::BehaviourOf<JoyStickKontrolerProbaUlepszenia> {
public:
    engine::ObjectRef MYSZ;
    engine::Vector2 ZakresRuchu{1, 1};
    engine::ObjectRef Lopata;
    engine::ObjectRef Sterowanie;  // the object that carries the movement behaviour
    bool JoystickWlaczony = false;
    int Screenwidth = 0, Screenheight = 0;

    void start() override;
    void update() override;
    void onPressUp() override;
};

}  // namespace zorvik
