#pragma once
// What a player sees of the menu's money changing: a gain (a video's, a code's or the support's
// reward, a sale) rises as "+N" beside the money in view with the till's sound; a purchase refused
// for want of money flashes the money red and shakes it. Its names are in game/shared/MoneyGain.hpp.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "game/shared/MoneyGain.hpp"

namespace zorvik {

class MoneyFeedback : public engine::BehaviourOf<MoneyFeedback> {
public:
    // The money texts of the panels; the one standing in the camera's view is the one in view.
    std::vector<engine::ObjectRef> labels;
    std::optional<engine::ClipId> gainSound;

    void PurchaseRefused();
    void MoneyGained(long long amount);
    const engine::MessageTable& messages() const override;

private:
    engine::GameObject* labelInView() const;
    engine::Routine rise(engine::ObjectRef text);
    engine::Routine shake(engine::ObjectRef label);

    bool shaking_ = false;
};

}  // namespace zorvik
