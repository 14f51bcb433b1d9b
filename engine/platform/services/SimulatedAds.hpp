#pragma once
// The ad network, rewarded videos and the movie player of a desktop or headless run. No ad SDK
// exists off the phone, so these behave like a real network would — events come late, loads can
// fail, a video pauses the app — as the config chooses; a phone build puts its SDK behind the same
// interfaces instead. What they show (banner, consent dialog, video, movie) is drawn by AdOverlay.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Platform.hpp"
#include "engine/services/AdNetwork.hpp"
#include "engine/services/RewardedVideo.hpp"

namespace engine {

struct AdSimulation {
    // The consent dialog is asked for before any banner (a player under the data-protection rules).
    bool consentNeeded = false;
    // Loading the consent dialog fails.
    bool consentDialogFails = false;
    // How many banner loads fail before one succeeds.
    int bannerFailures = 0;
    // A rewarded video is ready, and how it ends when the player lets it run.
    bool videoReady = true;
    VideoResult videoResult = VideoResult::Finished;
    // Seconds before the network answers a request; usually a few tenths.
    double networkDelay = 0.3;
    // Seconds a video and the house movie last.
    double videoLength = 5;
    double movieLength = 8;
    // Pixels of the banner at the top centre.
    float bannerWidth = 320, bannerHeight = 50;
    // The picture and the store page of the movie's stand-in card; the store button opens it.
    std::string moviePicture;
    std::string movieStorePage;
};

class SimulatedAds final : public AdNetwork, public RewardedVideo, public MoviePlayer {
public:
    // What is on screen now, for the overlay.
    enum class Screen { Game, ConsentDialog, Video, Movie };

    SimulatedAds(AdSimulation options, std::function<void(const std::string&)> openLink);

    void initialise(const std::string& unit) override;
    void loadBannerAdapters(const std::vector<std::string>& units) override;
    void loadInterstitialAdapters(const std::vector<std::string>& units) override;
    void loadRewardedVideoAdapters(const std::vector<std::string>& units) override;
    void createBanner(const std::string& unit) override;
    void showBanner(const std::string& unit) override;
    void hideBanner(const std::string& unit) override;
    void loadConsentDialog() override;
    void showConsentDialog() override;
    bool shouldShowConsentDialog() const override { return options_.consentNeeded && !answered_; }
    bool mayCollectPersonalData() const override { return status_ == ConsentStatus::Personalised; }
    ConsentStatus consentStatus() const override { return status_; }
    bool gdprApplies() const override { return options_.consentNeeded; }
    void subscribe(AdListener& listener) override;
    void unsubscribe(AdListener& listener) override;

    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(VideoResult)> done) override;

    void playFullScreen(const std::string& file) override;

    // Once a frame, in the platform's poll: time passes, due events reach the listeners, and a
    // video or movie starting or ending pauses or resumes the app.
    void tick(double seconds, PlatformEvents& events);

    // The player's answers, from the overlay's buttons.
    void answerConsent(bool personalised);
    void skipVideo();
    void leaveMovie();
    void openMovieStorePage();

    Screen screen() const { return screen_; }
    bool bannerShown() const { return bannerLoaded_ && bannerVisible_; }
    // Seconds left of the video or movie on screen.
    double secondsLeft() const { return endsAt_ - now_; }
    const AdSimulation& options() const { return options_; }

private:
    struct Due {
        double at;
        std::function<void()> run;
    };
    void later(std::function<void()> run);
    void raise(AdEvent event);
    void endVideo(VideoResult result);
    void cover(Screen screen, double length);
    void uncover();

    AdSimulation options_;
    std::function<void(const std::string&)> openLink_;
    std::vector<AdListener*> listeners_;
    std::deque<Due> due_;
    double now_ = 0;
    int failuresLeft_;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    bool answered_ = false;
    ConsentStatus status_ = ConsentStatus::Unknown;
    Screen screen_ = Screen::Game;
    double endsAt_ = 0;
    std::function<void(VideoResult)> videoDone_;
    std::optional<VideoResult> videoResult_;
    long long ticks_ = 0, resumedAt_ = 0;
    // App events that the next tick hands to the game.
    bool pauseNext_ = false, resumeNext_ = false;
};

}  // namespace engine
