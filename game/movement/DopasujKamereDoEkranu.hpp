#pragma once
// Chooses the camera zoom once from the screen's proportions.
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace zorvik {

// The camera size for a screen of height/width r in a scene; nothing when the scene's own zoom stays.
std::optional<float> cameraSizeFor(float r, std::string_view sceneName);

class DopasujKamereDoEkranu : public engine::BehaviourOf<DopasujKamereDoEkranu> {
public:
    void start() override;

private:
    float W = 0;  // screen height over width, taken at start
};

}  // namespace zorvik
