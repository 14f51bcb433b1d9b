#pragma once
// The ad banner at the top of the screen: starts the ad network, asks for consent first when the
// network says it must, requests the banner, shows or hides it, and retries failed loads. One
// instance lives for the whole run; a copy that a reloaded scene brings switches itself off.
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/services/AdNetwork.hpp"

namespace zorvik {

class ObslugaReklam : public engine::BehaviourOf<ObslugaReklam> {
public:
    // Whether the banner should be visible.
    bool widocznoscBanera = true;
    // A banner has loaded at least once.
    bool reklamaZaladowana = false;
    // Banner load retries still allowed; never restored.
    int iloscProb = 10;
    // The loaded banner's height in pixels, as the network reported it.
    float bannerHeight = 0;
    // The ad units: only the banner is requested, the others are registered at start.
    std::vector<std::string> bannerUnits, interstitialUnits, rewardedVideoUnits, rewardedRichMediaUnits;

    void awake() override;
    void start() override;
    const engine::MessageTable& messages() const override;

    void UpdateConsentValues();
    void PokazOkienkoZgody();
    void ZaladowanoOkienkoZgody();
    void PokazanoOkienkoZgody();
    void WczytajReklamy();
    void ZaladowanoReklame();
    void WidocznoscBanera(bool stan);
    engine::Routine WystapilBladLadowaniaReklamy();
    void ConsentStatusChanged(engine::ConsentStatus status);

    engine::ConsentStatus consentStatus() const { return consentStatus_; }
    // Pixels at the top of the screen the running instance's banner covers now; 0 while none shows.
    // On a phone the banner is a view over the app, so the app keeps its own texts out of them.
    static float coveredTop();

private:
    // The retry routine, started by its name.
    void startRetry();
    engine::AdNetwork& network() const;
    void applyVisibility();

    engine::ConsentStatus consentStatus_ = engine::ConsentStatus::Unknown;
};

}  // namespace zorvik
