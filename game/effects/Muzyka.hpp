#pragma once
// The background music of a scene: its own sound source plays when the scene starts with the
// music on, and a control toggles it. The choice is not stored: every scene start goes back to
// the scene's value.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {
struct Sprite;
}

namespace zorvik {

class Muzyka : public engine::BehaviourOf<Muzyka> {
public:
    bool przelacznik = true;  // the music is on
    engine::ObjectRef lopata;  // the round's shovel; the toggle does not depend on the round's mode
    // A picture that shows whether the music is on; optional.
    engine::ObjectRef switchIcon;
    const engine::Sprite* switchIconOn = nullptr;
    const engine::Sprite* switchIconOff = nullptr;

    void start() override;
    const engine::MessageTable& messages() const override;

    void PrzelaczMuzyke();

private:
    void play();
    void showState();

    bool begun = false;  // the clip has been started: a toggle on goes on from where it paused
};

}  // namespace zorvik
