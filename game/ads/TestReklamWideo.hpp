#pragma once
// A check of the rewarded-video service: its button asks for the placement's video and is
// usable only while one is ready; the outcome is logged and pays nothing.
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/services/RewardedVideo.hpp"

namespace engine {
class UiButton;
}

namespace zorvik {

class TestReklamWideo : public engine::BehaviourOf<TestReklamWideo> {
public:
    std::string AplacementId = "rewardedVideo";

    void start() override;
    void update() override;

private:
    void showVideo();
    static void report(engine::VideoResult result);

    engine::UiButton* button_ = nullptr;
};

}  // namespace zorvik
