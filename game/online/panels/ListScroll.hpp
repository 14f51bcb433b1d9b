#pragma once
// Drags over a list move the content that holds it up and down, from its top (local height 0) to
// where its last line shows, as a finger scrolls a list on a phone.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class ListScroll : public engine::BehaviourOf<ListScroll> {
public:
    // The list's text; the behaviour sits on the content that holds it.
    engine::ObjectRef list;

    void update() override;

private:
    bool over(engine::Vector2 pixel) const;
    float lowest() const;

    int finger_ = -1;  // the finger that drags, or none
};

}  // namespace zorvik
