/*
 * Turns touches into a clamped vertical move of the content. On each update a finger that lands on
 * the list's visible band is taken as the dragging one, its pixel movement is converted to world
 * units through the main camera, and the content's local height follows it. The id in finger_
 * carries the drag from update to update until that finger lifts or is cancelled.
 */
#include "game/online/panels/ListScroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik {
namespace {

// A line of text is about this many font sizes high.
constexpr float kLineSpacing = 1.2f;

}  // namespace

bool ListScroll::over(engine::Vector2 pixel) const {
    engine::GameObject* o = list.get();
    engine::Camera* camera = engine::Camera::main(*scene());
    auto* text = o ? o->getComponent<engine::UiText>() : nullptr;
    if (!text || !camera || !text->lineBand) return false;
    const engine::Vector3 at = camera->screenToWorld(pixel, input().screen(), 10);
    // The text's width is centred on its position: centre 1 and width 8 accept x from -3 to 5.
    const float centreX = o->transform().position().x;
    return std::fabs(at.x - centreX) <= text->width * 0.5f && at.y >= text->lineBand->bottom &&
           at.y <= text->lineBand->top;
}

// How far the content may go up: until the list's last line stands at the bottom of its band.
float ListScroll::lowest() const {
    engine::GameObject* o = list.get();
    auto* text = o ? o->getComponent<engine::UiText>() : nullptr;
    if (!text) return 0;
    const float lines = float(std::count(text->text.begin(), text->text.end(), '\n') + 1);
    // For example, 20 lines at font size 0.5 are 12 high; in a box 9 high the content may rise 3.
    // A list that fits gives 0, which also keeps the upper bound of the clamp in update from
    // falling below its lower one.
    return std::max(0.0f, lines * text->fontSize * kLineSpacing - text->height);
}

void ListScroll::update() {
    engine::Camera* camera = engine::Camera::main(*scene());
    if (!camera) return;
    for (const engine::Touch& touch : input().touches()) {
        // A second finger is ignored while one drags, and a touch that began outside the list
        // cannot take over by sliding onto it.
        if (touch.phase == engine::TouchPhase::Began && finger_ < 0 && over(touch.position)) finger_ = touch.fingerId;
        if (touch.fingerId != finger_) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            finger_ = -1;
            continue;
        }
        const engine::ScreenSize screen = input().screen();
        // Converting both the present and the previous pixel and subtracting cancels the camera's
        // own position, leaving the distance moved.
        const float units = camera->screenToWorld(touch.position, screen, 10).y -
                            camera->screenToWorld(touch.position - touch.deltaPosition, screen, 10).y;
        engine::Vector3 at = transform().localPosition();
        at.y = std::clamp(at.y + units, 0.0f, lowest());
        transform().setLocalPosition(at);
    }
}

}  // namespace zorvik
