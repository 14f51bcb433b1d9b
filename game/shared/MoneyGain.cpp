/*
 * Finds the feedback object by name on each call and sends it a message; no reference is kept, and
 * without that object both calls do nothing.
 */
#include "game/shared/MoneyGain.hpp"

#include "engine/core/Scene.hpp"

namespace zorvik::moneyfeedback {

namespace {

engine::GameObject* feedbackOf(engine::GameObject& from) {
    engine::Scene* scene = from.scene();
    return scene ? scene->find(kObject) : nullptr;
}

}  // namespace

void announceGain(engine::GameObject& from, std::int64_t amount) {
    // A feedback object was found only through a scene, so from.scene() is not null below.
    if (engine::GameObject* feedback = feedbackOf(from))
        from.scene()->sendMessage(*feedback, kMoneyGained, static_cast<long long>(amount));
}

void announceRefusal(engine::GameObject& from) {
    if (engine::GameObject* feedback = feedbackOf(from)) from.scene()->sendMessage(*feedback, kPurchaseRefused);
}

}  // namespace zorvik::moneyfeedback
