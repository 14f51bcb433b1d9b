#pragma once
// Hears the ad network's events while enabled, logs each, and passes them on to ObslugaReklam
// and, when the consent dialog cannot load, to the menu.
#include "engine/core/Behaviour.hpp"
#include "engine/services/AdNetwork.hpp"

namespace zorvik {

class ObslugaReklam;

class ZdarzeniaReklam : public engine::BehaviourOf<ZdarzeniaReklam>, public engine::AdListener {
public:
    // The ad behaviour it serves; taken from its own object when not set. Both live on one object,
    // so one cannot outlive the other.
    ObslugaReklam* _demoGUI = nullptr;

    ZdarzeniaReklam() = default;
    ZdarzeniaReklam(const ZdarzeniaReklam& other);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onAdEvent(const engine::AdEvent& event) override;

private:
    void forward(const engine::AdEvent& event);
    void tellMenuConsentFailed();

    engine::AdNetwork* subscribedTo_ = nullptr;
};

}  // namespace zorvik
