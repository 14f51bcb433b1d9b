#pragma once
// The ad network a phone build gets from its SDK: one banner at the top centre, the consent
// dialog for personalised ads, and the events both raise. Events reach listeners on the frame
// loop, never from another thread.
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown, Personalised, NonPersonalised };

struct AdEvent {
    enum class Kind {
        Initialised,
        ConsentStatusChanged,
        ConsentDialogLoaded,
        ConsentDialogFailed,
        ConsentDialogShown,
        AdLoaded,
        AdFailed,
    };
    Kind kind = Kind::Initialised;
    // The ad unit of AdLoaded and AdFailed.
    std::string unit;
    // Why a load or the consent dialog failed; may be empty.
    std::string error;
    // The loaded banner's height in pixels.
    float bannerHeight = 0;
    // The status after ConsentStatusChanged.
    ConsentStatus status = ConsentStatus::Unknown;
};

// "Initialised", "AdFailed", ...: for log lines.
const char* adEventName(AdEvent::Kind kind);

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdEvent(const AdEvent& event) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the SDK; Initialised follows.
    virtual void initialise(const std::string& unit) = 0;
    virtual void loadBannerAdapters(const std::vector<std::string>& units) = 0;
    virtual void loadInterstitialAdapters(const std::vector<std::string>& units) = 0;
    virtual void loadRewardedVideoAdapters(const std::vector<std::string>& units) = 0;

    // Asks for a banner of `unit` at the top centre; AdLoaded or AdFailed follows.
    virtual void createBanner(const std::string& unit) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner(const std::string& unit) = 0;

    // ConsentDialogLoaded or ConsentDialogFailed follows loading; ConsentDialogShown follows once
    // the player has answered the shown dialog.
    virtual void loadConsentDialog() = 0;
    virtual void showConsentDialog() = 0;
    virtual bool shouldShowConsentDialog() const = 0;
    virtual bool mayCollectPersonalData() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool gdprApplies() const = 0;

    // A listener stays subscribed until it unsubscribes; it must do so before it goes away.
    virtual void subscribe(AdListener& listener) = 0;
    virtual void unsubscribe(AdListener& listener) = 0;
};

}  // namespace engine
