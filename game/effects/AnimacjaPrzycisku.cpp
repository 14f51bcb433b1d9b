/*
 * Steps the scale of one object down and back up from an endless routine. The place in the pulse
 * lies in i and in the sign of silaOperacji, not in the routine, so a new routine carries on
 * mid-pulse.
 */
#include "game/effects/AnimacjaPrzycisku.hpp"

#include <algorithm>

namespace zorvik {

namespace {
constexpr float kStepWait = 0.033f;
constexpr std::int32_t kFastest = 100;
}  // namespace

void AnimacjaPrzycisku::awake() {
    if (!tenPrzycisk) tenPrzycisk = gameObject();
    float s = tenPrzycisk ? tenPrzycisk->transform().localScale().x : 1.0f;
    // At 100 a half is one step; a higher value would leave none.
    iloscOperacji = 101 - std::min(speedDo100, kFastest);
    // From scale 1 at speed 85: 16 steps of 0.1 / 16 = 0.00625.
    silaOperacji = (s - minSkala) / float(iloscOperacji);
}

void AnimacjaPrzycisku::onEnable() { startRoutine(pulse()); }

engine::Routine AnimacjaPrzycisku::pulse() {
    for (;;) {
        step();
        co_await engine::Wait{kStepWait};
    }
}

void AnimacjaPrzycisku::step() {
    // With 16 steps a half takes 17 calls, the last one only turning.
    if (i >= iloscOperacji) {
        i = 0;
        silaOperacji = -silaOperacji;
        return;
    }
    ++i;
    if (engine::GameObject* o = tenPrzycisk.get()) {
        engine::Vector3 scale = o->transform().localScale();
        o->transform().setLocalScale({scale.x - silaOperacji, scale.y - silaOperacji, scale.z - silaOperacji});
    }
}

}  // namespace zorvik
