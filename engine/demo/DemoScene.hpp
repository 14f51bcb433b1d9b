#pragma once
// The engine's own small scene: overlapping pictures at three depths and a text, seen through a
// turned camera. It shows that drawing order and camera rotation work, with no game loaded.
namespace engine {

class Engine;

inline constexpr const char* kDemoSceneName = "Engine Demo";

// Colours of the three rectangles, nearest the camera last, for checks of the drawn frame.
struct DemoColors {
    static constexpr unsigned char far[3] = {200, 40, 40};
    static constexpr unsigned char middle[3] = {40, 170, 60};
    static constexpr unsigned char near[3] = {40, 80, 210};
};
// The camera's turn about the view axis, degrees.
inline constexpr float kDemoCameraTurn = 30;

void registerDemoScene(Engine& engine);

}  // namespace engine
