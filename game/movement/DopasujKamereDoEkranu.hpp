#pragma once
// Chooses the camera zoom from the screen's proportions when the scene starts, and again whenever
// the screen changes shape (a resized window, a turned phone).
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Platform.hpp"

namespace zorvik {

// The camera size for a screen of height/width r in a scene; nothing when the scene's own zoom stays.
std::optional<float> cameraSizeFor(float r, std::string_view sceneName);

class DopasujKamereDoEkranu : public engine::BehaviourOf<DopasujKamereDoEkranu> {
public:
    void start() override;
    void update() override;

private:
    void fit(engine::ScreenSize screen);

    float W = 0;  // screen height over width, taken at the last fit
    engine::ScreenSize fitted_;
    std::optional<float> sceneZoom_;  // the scene's own camera size, for shapes that keep it
};

}  // namespace zorvik
