#pragma once
// Chooses the camera zoom from the screen's proportions when the scene starts, and again whenever
// the screen changes shape (a resized window, a turned phone) or something drawn over the game
// (an ad banner) takes or gives back room at the top of the screen.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Platform.hpp"

namespace zorvik {

// The camera size for a screen of height/width r in a scene; nothing when the scene's own zoom stays.
std::optional<float> cameraSizeFor(float r, std::string_view sceneName);

// The least camera size that shows a layout reaching `halfExtent` world units either side of the
// camera, below `coveredTop` pixels at the top of the screen (and as far from the bottom).
float cameraSizeShowing(engine::Vector2 halfExtent, engine::ScreenSize screen, float coveredTop);

class DopasujKamereDoEkranu : public engine::BehaviourOf<DopasujKamereDoEkranu> {
public:
    // Half the width and height, world units around the camera, of a layout that must be seen
    // whole on every shape of screen; zero keeps to the proportions' zoom alone.
    engine::Vector2 keepInView{0, 0};
    // Pixels at the top of the screen covered by something over the game now (0 for none).
    std::function<float()> coveredTop;

    void start() override;
    void update() override;
    // The camera size the fit chose last (0 before the first fit): the view's size while nothing
    // else zooms it.
    float fittedSize() const { return fittedSize_; }

private:
    float coveredNow() const { return coveredTop ? coveredTop() : 0.0f; }
    void fit(engine::ScreenSize screen);

    float W = 0;  // screen height over width, taken at the last fit
    engine::ScreenSize fitted_;
    float fittedCover_ = 0;
    float fittedSize_ = 0;
    std::optional<float> sceneZoom_;  // the scene's own camera size, for shapes that keep it
};

}  // namespace zorvik
