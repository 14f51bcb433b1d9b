/*
 * Links the ad network's events to the behaviour that acts on them. awake() finds that behaviour,
 * onEnable() and onDisable() open and close the subscription, and onAdEvent() logs an event before
 * forward() turns it into a call or a message. Subscribing requires _demoGUI, which is why
 * forward() uses it without a check.
 */
#include "game/ads/ZdarzeniaReklam.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/ads/AdNames.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/menu/MenuNames.hpp"

namespace zorvik {

// A copy serves the copy of its ad behaviour, found again when it wakes.
ZdarzeniaReklam::ZdarzeniaReklam(const ZdarzeniaReklam& other) : engine::BehaviourOf<ZdarzeniaReklam>(other) {}

void ZdarzeniaReklam::awake() {
    if (!_demoGUI) _demoGUI = gameObject().getComponent<ObslugaReklam>();
    if (_demoGUI) return;
    engine::Log::error("ZdarzeniaReklam: no ObslugaReklam on \"" + gameObject().name() + "\"");
    // Without an ad behaviour there is nobody to serve. The removal comes last, so nothing touches
    // this behaviour after it.
    gameObject().removeComponent(*this);
}

void ZdarzeniaReklam::onEnable() {
    // A set subscribedTo_ means already subscribed, so enabling twice does not deliver events
    // twice.
    if (!_demoGUI || subscribedTo_) return;
    subscribedTo_ = &engine().services().ads();
    subscribedTo_->subscribe(*this);
}

void ZdarzeniaReklam::onDisable() {
    if (subscribedTo_) subscribedTo_->unsubscribe(*this);
    subscribedTo_ = nullptr;
}

// Harmless after an earlier onDisable(), which leaves subscribedTo_ null.
void ZdarzeniaReklam::onDestroy() { onDisable(); }

void ZdarzeniaReklam::onAdEvent(const engine::AdEvent& event) {
    std::string line = std::string("Ad event ") + engine::adEventName(event.kind);
    if (!event.unit.empty()) line += " " + event.unit;
    if (!event.error.empty()) line += ": " + event.error;
    engine::Log::info(line);
    forward(event);
}

void ZdarzeniaReklam::forward(const engine::AdEvent& event) {
    using Kind = engine::AdEvent::Kind;
    switch (event.kind) {
        case Kind::Initialised: _demoGUI->UpdateConsentValues(); break;
        case Kind::ConsentStatusChanged: _demoGUI->ConsentStatusChanged(event.status); break;
        case Kind::ConsentDialogLoaded: _demoGUI->ZaladowanoOkienkoZgody(); break;
        case Kind::ConsentDialogFailed: tellMenuConsentFailed(); break;
        case Kind::ConsentDialogShown: _demoGUI->PokazanoOkienkoZgody(); break;
        case Kind::AdLoaded:
            // The height goes in before the loaded flag is set, so coveredTop() does not report a
            // loaded banner with an old height.
            _demoGUI->bannerHeight = event.bannerHeight;
            _demoGUI->ZaladowanoReklame();
            break;
        case Kind::AdFailed: {
            std::string line = "Failed to load banner ad unit " + event.unit;
            if (!event.error.empty()) line += ": " + event.error;
            engine::Log::error(line);
            // Sent by name, so it reaches startRetry() through the message table.
            sendMessage(_demoGUI->gameObject(), ads::kBannerFailed);
            break;
        }
    }
}

void ZdarzeniaReklam::tellMenuConsentFailed() {
    // The menu is looked up at the time of the failure, as the scene then running may have none.
    engine::GameObject* menu = find(menu::kControllerObject);
    if (!menu) {
        engine::Log::warning("The consent dialog could not load; no menu is up to tell");
        return;
    }
    sendMessage(*menu, menu::msg::kZwrotInformacjiOBledzieZaladowaniaOkienkaZgody);
}

}  // namespace zorvik
