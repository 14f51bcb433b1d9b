#pragma once
// The round's snapshot and pause relay: the first drawn frame of every round goes into
// "ZrzutEkranu2.png" (the support upload sends it), and the app's pause and resume reach the
// round controller as messages by name, its one way of hearing of them.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class CzyJestPauza : public engine::BehaviourOf<CzyJestPauza> {
public:
    engine::ObjectRef Lopatka;  // the round controller's object "Lopata"

    void start() override;
    void onAppPause(bool paused) override;
};

}  // namespace zorvik
