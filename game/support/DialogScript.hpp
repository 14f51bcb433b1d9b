#pragma once
// The device-information text of the support panel: shown in its own text and handed to the
// support behaviour, which puts it into the data file.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class DialogScript : public engine::BehaviourOf<DialogScript> {
public:
    engine::ObjectRef O;  // the object that carries WyslijPlik

    void awake() override;
};

}  // namespace zorvik
