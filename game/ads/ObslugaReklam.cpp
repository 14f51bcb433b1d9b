/*
 * Drives one banner from network start-up to display. start() hands the ad units to the network,
 * whose events then come back as calls from ZdarzeniaReklam: initialisation leads to the consent
 * question, the answer to a banner request, and a loaded banner to applyVisibility(). A failed
 * load arrives as a message instead and starts a delayed retry, which requests again. The load and
 * the wish to show the banner can come in either order, so each is kept in a flag and the later
 * one acts on both.
 */
#include "game/ads/ObslugaReklam.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/ads/AdNames.hpp"

namespace zorvik {
namespace {

// The object of the instance that runs; a copy arriving later finds it set.
engine::ObjectRef& runningInstance() {
    static engine::ObjectRef instance;
    return instance;
}

std::string first(const std::vector<std::string>& units) { return units.empty() ? std::string() : units.front(); }

}  // namespace

const engine::MessageTable& ObslugaReklam::messages() const {
    // Built on the first call and shared by the instances. The failure message maps to
    // startRetry(), because the coroutine has to be handed to startRoutine() to run.
    static const engine::MessageTable table = engine::MessageTable{}
        .on(std::string(ads::kSetBannerVisibility), &ObslugaReklam::WidocznoscBanera)
        .on(std::string(ads::kRequestBanner), &ObslugaReklam::WczytajReklamy)
        .on(std::string(ads::kBannerFailed), &ObslugaReklam::startRetry);
    return table;
}

void ObslugaReklam::awake() {
    engine::ObjectRef& running = runningInstance();
    // The same object waking again is not a copy; only a different one gives way.
    if (running && running.get() != &gameObject()) {
        // Off at once, so nothing else on this object subscribes to the network's events.
        gameObject().setActive(false);
        destroy(gameObject());
        return;
    }
    running = engine::ObjectRef(gameObject());
    engine().keepAcrossScenes(gameObject());
}

engine::AdNetwork& ObslugaReklam::network() const { return engine().services().ads(); }

void ObslugaReklam::start() {
    engine::AdNetwork& ads = network();
    ads.initialise(first(bannerUnits));
    ads.loadBannerAdapters(bannerUnits);
    ads.loadInterstitialAdapters(interstitialUnits);
    ads.loadRewardedVideoAdapters(rewardedVideoUnits);
    ads.loadRewardedVideoAdapters(rewardedRichMediaUnits);
    if (engine::GameObject* native = find(ads::kNativeAds)) native->setActive(false);
}

void ObslugaReklam::UpdateConsentValues() {
    engine::AdNetwork& ads = network();
    // With a dialog due, the banner request waits until PokazanoOkienkoZgody(); otherwise it goes
    // out here.
    const bool dialogNeeded = ads.shouldShowConsentDialog();
    consentStatus_ = ads.consentStatus();
    engine::Log::info(std::string("Consent: dialog needed ") + (dialogNeeded ? "yes" : "no") + ", personal data " +
                      (ads.mayCollectPersonalData() ? "allowed" : "not allowed") + ", data-protection rules " +
                      (ads.gdprApplies() ? "apply" : "do not apply"));
    if (dialogNeeded)
        PokazOkienkoZgody();
    else
        WczytajReklamy();
}

void ObslugaReklam::PokazOkienkoZgody() { network().loadConsentDialog(); }

void ObslugaReklam::ZaladowanoOkienkoZgody() { network().showConsentDialog(); }

void ObslugaReklam::PokazanoOkienkoZgody() { WczytajReklamy(); }

void ObslugaReklam::WczytajReklamy() {
    // Nothing here clears the flag, so once a banner has loaded, further requests do nothing.
    if (!reklamaZaladowana) network().createBanner(first(bannerUnits));
}

void ObslugaReklam::ZaladowanoReklame() {
    reklamaZaladowana = true;
    applyVisibility();
}

void ObslugaReklam::WidocznoscBanera(bool stan) {
    widocznoscBanera = stan;
    // Before the load only the wish is stored; ZaladowanoReklame() applies it later.
    if (reklamaZaladowana) applyVisibility();
}

void ObslugaReklam::applyVisibility() {
    if (widocznoscBanera)
        network().showBanner(first(bannerUnits));
    else
        network().hideBanner(first(bannerUnits));
}

engine::Routine ObslugaReklam::WystapilBladLadowaniaReklamy() {
    if (iloscProb == 0) co_return;
    // Spent before the wait, so retries that overlap draw on the same budget: from 10, the
    // eleventh failure ends at the check above.
    --iloscProb;
    co_await engine::Wait{float(engine::Random::range(1, 10))};
    WczytajReklamy();
}

void ObslugaReklam::startRetry() { startRoutine(WystapilBladLadowaniaReklamy()); }

float ObslugaReklam::coveredTop() {
    engine::GameObject* running = runningInstance().get();
    // Static callers hold no instance, so the running one is looked up, and an inactive object
    // counts as no banner.
    const ObslugaReklam* ads = running && running->activeInHierarchy() ? running->getComponent<ObslugaReklam>() : nullptr;
    return ads && ads->reklamaZaladowana && ads->widocznoscBanera ? ads->bannerHeight : 0.0f;
}

void ObslugaReklam::ConsentStatusChanged(engine::ConsentStatus status) { consentStatus_ = status; }

}  // namespace zorvik
