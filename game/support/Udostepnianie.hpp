#pragma once
// Sharing the score from the game-over scene: the finished frame is saved as a PNG picture and
// handed to the device's sharing (a desktop opens it with its own handler); its path is shown.
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class Udostepnianie : public engine::BehaviourOf<Udostepnianie> {
public:
    bool isProcessing = false;           // a share is being prepared; further presses wait
    engine::ObjectRef buttonShare;       // the share button, off while a share is prepared
    std::string mensaje;                 // the text that goes with the picture
    engine::ObjectRef pathLabel;         // where the saved picture's path is shown

    const engine::MessageTable& messages() const override;

    void ButtonShare();
    engine::Routine ShareScreenshot();
};

}  // namespace zorvik
