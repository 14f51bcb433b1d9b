#include "game/menu/TurnToLandscape.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Time.hpp"
#include "engine/runtime/UiFocus.hpp"

namespace zorvik {

namespace {

// One cycle: upright a moment, a quarter turn clockwise, held on its side.
constexpr float kUpright = 0.5f, kTurning = 0.8f, kCycle = 2.4f;

// The phone's angle at `t` seconds into a cycle, degrees; eased in and out.
float angleAt(float t) {
    const float share = std::clamp((t - kUpright) / kTurning, 0.0f, 1.0f);
    const float eased = share * share * (3 - 2 * share);
    return -90 * eased;
}

}  // namespace

void TurnToLandscape::update() {
    engine::GameObject* shown = request.get();
    if (!shown) return;
    const engine::ScreenSize screen = engine().screenSize();
    const bool tall = screen.height > screen.width;
    if (shown->activeSelf() != tall) shown->setActive(tall);
    if (engine::GameObject* keys = keyFocus.get())
        if (auto* focus = keys->getComponent<engine::UiFocus>(); focus && focus->enabled() == tall) focus->setEnabled(!tall);
    if (!tall) {
        clock_ = 0;
        return;
    }
    clock_ = std::fmod(clock_ + float(engine::Time::delta()), kCycle);
    if (engine::GameObject* turning = phone.get()) turning->transform().setLocalEulerAngles({0, 0, angleAt(clock_)});
}

}  // namespace zorvik
