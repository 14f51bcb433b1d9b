/*
 * Ties a button to the rewarded-video service. start() finds the button and points its click at
 * showVideo(), update() keeps it usable only while the placement is ready, and report() takes the
 * outcome as the service's callback.
 */
#include "game/ads/TestReklamWideo.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"

namespace zorvik {

void TestReklamWideo::start() {
    // The button lives on this behaviour's own object, so it lives as long as the behaviour.
    button_ = gameObject().getComponent<engine::UiButton>();
    if (button_) button_->onClick = [this] { showVideo(); };
}

void TestReklamWideo::update() {
    if (button_) button_->interactable = engine().services().rewardedVideo().isReady(AplacementId);
}

// report() is static, so the callback carries no pointer to this behaviour and does not depend on
// its lifetime.
void TestReklamWideo::showVideo() { engine().services().rewardedVideo().show(AplacementId, report); }

void TestReklamWideo::report(engine::VideoResult result) {
    switch (result) {
        case engine::VideoResult::Failed: engine::Log::error("Video failed to show"); break;
        case engine::VideoResult::Skipped: engine::Log::warning("Video was skipped - Do NOT reward the player"); break;
        case engine::VideoResult::Finished: engine::Log::info("Video completed - Offer a reward to the player"); break;
    }
}

}  // namespace zorvik
