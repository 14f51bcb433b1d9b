#include "game/movement/DopasujKamereDoEkranu.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "game/shared/SceneNames.hpp"

namespace zorvik {
namespace {

struct ZoomStep {
    float below;  // applies while r is below this
    float round;  // in "POZIOM1"
    float other;  // in any other scene
};

// From r just above 0.625 upwards; 16:10 and wider screens keep the scene's zoom.
constexpr float kKeepSceneZoomUpTo = 0.625f;
constexpr std::array<ZoomStep, 4> kZoom = {{
    {0.76f, 8.25f, 6.05f},
    {0.85f, 9.31f, 6.86f},
    {1.01f, 10.99f, 7.99f},
    {std::numeric_limits<float>::infinity(), 12, 9},
}};

}  // namespace

std::optional<float> cameraSizeFor(float r, std::string_view sceneName) {
    if (r <= kKeepSceneZoomUpTo) return std::nullopt;
    for (const ZoomStep& step : kZoom)
        if (r < step.below) return sceneName == kRoundScene ? step.round : step.other;
    return std::nullopt;
}

float cameraSizeShowing(engine::Vector2 halfExtent, engine::ScreenSize screen, float coveredTop) {
    if (screen.width <= 0 || screen.height <= 0) return 0;
    const float w = float(screen.width), h = float(screen.height);
    // Kept symmetric about the camera: the room under the cover is the height less it twice.
    const float free = std::max(h - 2 * coveredTop, h * 0.5f);
    return std::max(halfExtent.x * h / w, halfExtent.y * h / free);
}

void DopasujKamereDoEkranu::start() { fit(input().screen()); }

void DopasujKamereDoEkranu::update() {
    if (input().screen() != fitted_ || coveredNow() != fittedCover_) fit(input().screen());
}

void DopasujKamereDoEkranu::fit(engine::ScreenSize screen) {
    fitted_ = screen;
    fittedCover_ = coveredNow();
    engine::Camera* camera = engine::Camera::main(*scene());
    if (screen.width <= 0 || !camera) return;
    if (!sceneZoom_) sceneZoom_ = camera->size;
    W = float(screen.height) / float(screen.width);
    const float byShape = cameraSizeFor(W, scene()->name()).value_or(*sceneZoom_);
    const float size = std::max(byShape, cameraSizeShowing(keepInView, screen, fittedCover_));
    // Another behaviour's zoom on top of the fit (an open panel's wider view) is kept in proportion.
    const float zoomedBy = fittedSize_ > 0 ? camera->size / fittedSize_ : 1;
    fittedSize_ = size;
    camera->size = size * zoomedBy;
}

}  // namespace zorvik
