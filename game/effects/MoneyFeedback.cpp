/*
 * Shows a gain or a refusal at the money label the camera is looking at. Both messages pick the
 * label through labelInView, then start a routine that moves either a new text or the label itself
 * frame by frame. The routines hold object references and test them again after each frame, since
 * the object may be gone by then.
 */
#include "game/effects/MoneyFeedback.hpp"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/UiText.hpp"

namespace zorvik {

namespace {

// The gain climbs this far over the money while it fades, world units, in this long.
constexpr float kRiseHeight = 0.7f, kRiseSeconds = 1.2f, kGainSize = 0.42f;
// It starts right of the money's middle, beside its text rather than over the title above.
constexpr float kGainAside = 2.6f;
constexpr engine::Color kGainColour{0.55f, 1, 0.45f, 1};
// A refusal: red, shaken to either side a few times.
constexpr engine::Color kRefusedColour{1, 0.3f, 0.25f, 1};
constexpr float kShakeSeconds = 0.45f, kShakeReach = 0.15f, kShakesPerSecond = 14;
// A label farther from the camera than this lies on another panel.
constexpr float kInView = 6;

}  // namespace

const engine::MessageTable& MoneyFeedback::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}
                                                  .on(moneyfeedback::kPurchaseRefused, &MoneyFeedback::PurchaseRefused)
                                                  .on(moneyfeedback::kMoneyGained, &MoneyFeedback::MoneyGained);
    return table;
}

// Takes the first active label less than 6 from the camera on both axes, so the order of labels
// decides between two in view. Null without a main camera or a label near enough.
engine::GameObject* MoneyFeedback::labelInView() const {
    const engine::Camera* camera = engine::Camera::main(*scene());
    if (!camera) return nullptr;
    const engine::Vector3 at = camera->transform().position();
    for (const engine::ObjectRef& ref : labels) {
        engine::GameObject* label = ref.get();
        if (!label || !label->activeInHierarchy()) continue;
        const engine::Vector3 p = label->transform().position();
        if (std::fabs(p.x - at.x) < kInView && std::fabs(p.y - at.y) < kInView) return label;
    }
    return nullptr;
}

void MoneyFeedback::MoneyGained(long long amount) {
    if (amount <= 0) return;
    // The sound comes before the search for a label, so a gain is heard even when no label is in
    // view.
    if (auto* source = gameObject().getComponent<engine::AudioSource>(); source && gainSound) {
        source->clip = *gainSound;
        source->play();
    }
    engine::GameObject* label = labelInView();
    if (!label || !label->transform().parent()) return;
    // A sibling of the label, not its child: the label's local position then serves as the
    // starting point, and a shaken label does not drag the gain along.
    engine::GameObject& gain = scene()->createObject("MoneyGain", &label->transform().parent()->gameObject());
    gain.transform().setLocalPosition(label->transform().localPosition() + engine::Vector3{kGainAside, 0, -0.05f});
    auto& text = gain.addComponent<engine::UiText>();
    text.text = "+" + std::to_string(amount);
    text.fontSize = kGainSize;
    text.bold = true;
    text.color = kGainColour;
    text.width = 6;
    text.height = kGainSize * 2;
    text.alignment = engine::TextAlign::Center;
    text.verticalAlignment = engine::VerticalAlign::Middle;
    text.overlay = true;
    startRoutine(rise(gain));
}

engine::Routine MoneyFeedback::rise(engine::ObjectRef text) {
    const engine::Vector3 from = text->transform().localPosition();
    for (float t = 0; t < kRiseSeconds && text; t += float(engine::Time::delta())) {
        const float share = t / kRiseSeconds;
        text->transform().setLocalPosition(from + engine::Vector3{0, kRiseHeight * share, 0});
        // The fade is slow at first, then faster: at 0.6 s the text is 0.35 up and still 0.75
        // opaque.
        text->getComponent<engine::UiText>()->color.a = 1 - share * share;
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* o = text.get()) destroy(*o);
}

void MoneyFeedback::PurchaseRefused() {
    // A second shake would take the shifted place and the red as the ones to restore.
    if (shaking_) return;
    if (engine::GameObject* label = labelInView()) startRoutine(shake(*label));
}

engine::Routine MoneyFeedback::shake(engine::ObjectRef label) {
    shaking_ = true;
    auto* text = label->getComponent<engine::UiText>();
    const engine::Color colour = text ? text->color : engine::Color{};
    const engine::Vector3 home = label->transform().localPosition();
    if (text) text->color = kRefusedColour;
    for (float t = 0; t < kShakeSeconds && label; t += float(engine::Time::delta())) {
        // About six swings (0.45 s at 14 a second), their reach falling evenly from 0.15 towards
        // 0.
        const float swing = std::sin(t * kShakesPerSecond * 2 * 3.14159265f) * kShakeReach * (1 - t / kShakeSeconds);
        label->transform().setLocalPosition(home + engine::Vector3{swing, 0, 0});
        co_await engine::NextFrame{};
    }
    // The loop ends wherever the last frame's swing left the label, so its place is put back
    // outright.
    if (label) {
        label->transform().setLocalPosition(home);
        if (text) text->color = colour;
    }
    shaking_ = false;
}

}  // namespace zorvik
