#include "game/shared/MoneyGain.hpp"

#include "engine/core/Scene.hpp"

namespace zorvik::moneyfeedback {

void announceGain(engine::GameObject& from, std::int64_t amount) {
    engine::Scene* scene = from.scene();
    if (engine::GameObject* feedback = scene ? scene->find(kObject) : nullptr)
        scene->sendMessage(*feedback, kMoneyGained, static_cast<long long>(amount));
}

}  // namespace zorvik::moneyfeedback
