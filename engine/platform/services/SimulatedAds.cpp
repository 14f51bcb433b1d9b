/*
 * Plays the part of an ad network, a rewarded video and a movie player by keeping its own clock,
 * which moves only in tick. Requests queue their answers with later or raise, and tick runs them
 * once their time has come, so callers hear nothing from inside the request itself. Videos and
 * movies share one screen state: cover starts them, uncover ends them, and both leave flags that
 * tick turns into the app's pause and resume. Without regular calls to tick, no event, video end
 * or result arrives.
 */
#include "engine/platform/services/SimulatedAds.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {

const char* adEventName(AdEvent::Kind kind) {
    switch (kind) {
        case AdEvent::Kind::Initialised: return "Initialised";
        case AdEvent::Kind::ConsentStatusChanged: return "ConsentStatusChanged";
        case AdEvent::Kind::ConsentDialogLoaded: return "ConsentDialogLoaded";
        case AdEvent::Kind::ConsentDialogFailed: return "ConsentDialogFailed";
        case AdEvent::Kind::ConsentDialogShown: return "ConsentDialogShown";
        case AdEvent::Kind::AdLoaded: return "AdLoaded";
        case AdEvent::Kind::AdFailed: return "AdFailed";
    }
    return "Unknown";
}

namespace {

AdEvent eventOf(AdEvent::Kind kind) {
    AdEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

// failuresLeft_ reads the member options_, not the moved-from parameter, so options_ must stay
// declared before it in the class.
SimulatedAds::SimulatedAds(AdSimulation options, std::function<void(const std::string&)> openLink)
    : options_(std::move(options)), openLink_(std::move(openLink)), failuresLeft_(options_.bannerFailures) {}

// Each entry gets the same delay, so due_ stays sorted by time as long as the clock never runs
// backwards; tick relies on that and looks only at the front.
void SimulatedAds::later(std::function<void()> run) { due_.push_back({now_ + options_.networkDelay, std::move(run)}); }

void SimulatedAds::raise(AdEvent event) {
    later([this, event = std::move(event)] {
        // A listener may unsubscribe another one while the event goes round.
        std::vector<AdListener*> listeners = listeners_;
        // The copy also keeps the loop valid when a listener subscribes another, which then hears
        // only later events.
        for (AdListener* l : listeners)
            if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->onAdEvent(event);
    });
}

void SimulatedAds::initialise(const std::string& unit) {
    Log::info("Ad network starting with unit " + unit);
    raise(eventOf(AdEvent::Kind::Initialised));
}

void SimulatedAds::loadBannerAdapters(const std::vector<std::string>&) {}
void SimulatedAds::loadInterstitialAdapters(const std::vector<std::string>&) {}
void SimulatedAds::loadRewardedVideoAdapters(const std::vector<std::string>&) {}

void SimulatedAds::createBanner(const std::string& unit) {
    // Failures are used up first: with bannerFailures at 2, the first two calls answer "No fill"
    // and the third loads.
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        AdEvent failed = eventOf(AdEvent::Kind::AdFailed);
        failed.unit = unit;
        failed.error = "No fill";
        raise(std::move(failed));
        return;
    }
    // Queued ahead of the event with the same due time, so the banner already counts as loaded
    // when listeners hear AdLoaded.
    later([this] { bannerLoaded_ = true; });
    AdEvent loaded = eventOf(AdEvent::Kind::AdLoaded);
    loaded.unit = unit;
    loaded.bannerHeight = options_.bannerHeight;
    raise(std::move(loaded));
}

void SimulatedAds::showBanner(const std::string&) { bannerVisible_ = true; }
void SimulatedAds::hideBanner(const std::string&) { bannerVisible_ = false; }

void SimulatedAds::loadConsentDialog() {
    if (!options_.consentDialogFails) {
        raise(eventOf(AdEvent::Kind::ConsentDialogLoaded));
        return;
    }
    AdEvent failed = eventOf(AdEvent::Kind::ConsentDialogFailed);
    failed.error = "The consent form is not available";
    raise(std::move(failed));
}

void SimulatedAds::showConsentDialog() {
    // Ignored while a video or movie is on screen, which would otherwise lose its screen state
    // before it ended.
    if (screen_ == Screen::Game) screen_ = Screen::ConsentDialog;
}

void SimulatedAds::answerConsent(bool personalised) {
    // A second press on the dialog's buttons finds the game's screen and changes nothing.
    if (screen_ != Screen::ConsentDialog) return;
    screen_ = Screen::Game;
    answered_ = true;
    status_ = personalised ? ConsentStatus::Personalised : ConsentStatus::NonPersonalised;
    AdEvent changed = eventOf(AdEvent::Kind::ConsentStatusChanged);
    changed.status = status_;
    // Queued before ConsentDialogShown, so listeners learn the new status before they hear that
    // the dialog is done.
    raise(std::move(changed));
    raise(eventOf(AdEvent::Kind::ConsentDialogShown));
}

void SimulatedAds::subscribe(AdListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void SimulatedAds::unsubscribe(AdListener& listener) { std::erase(listeners_, &listener); }

bool SimulatedAds::isReady(const std::string&) const { return options_.videoReady && screen_ != Screen::Video; }

void SimulatedAds::show(const std::string& placement, std::function<void(VideoResult)> done) {
    // Refusals also go through the queue, so done is never called from within show, and the app is
    // neither paused nor resumed for them.
    if (!isReady(placement) || options_.videoResult == VideoResult::Failed || screen_ != Screen::Game) {
        later([done = std::move(done)] { done(VideoResult::Failed); });
        return;
    }
    videoDone_ = std::move(done);
    // A viewer who skips does so about a third of the way in.
    const bool skips = options_.videoResult == VideoResult::Skipped;
    // With a videoLength of 6, a skipping viewer leaves after 2 seconds.
    cover(Screen::Video, skips ? options_.videoLength / 3 : options_.videoLength);
}

void SimulatedAds::skipVideo() {
    if (screen_ == Screen::Video) endVideo(VideoResult::Skipped);
}

// Only stores the result; tick hands it to the caller of show after the resume has gone out.
void SimulatedAds::endVideo(VideoResult result) {
    uncover();
    videoResult_ = result;
}

void SimulatedAds::playFullScreen(const std::string& file) {
    if (screen_ != Screen::Game) return;
    Log::info("Playing \"" + file + "\" full screen");
    cover(Screen::Movie, options_.movieLength);
}

void SimulatedAds::leaveMovie() {
    if (screen_ == Screen::Movie) uncover();
}

void SimulatedAds::openMovieStorePage() {
    if (screen_ != Screen::Movie) return;
    // With no page set the button still ends the movie, but opens nothing.
    if (!options_.movieStorePage.empty()) openLink_(options_.movieStorePage);
    uncover();
}

void SimulatedAds::cover(Screen screen, double length) {
    screen_ = screen;
    // An absolute time on the simulated clock: an 8 second movie started at 12 ends on the first
    // tick that reaches 20.
    endsAt_ = now_ + length;
    pauseNext_ = true;
}

void SimulatedAds::uncover() {
    screen_ = Screen::Game;
    resumeNext_ = true;
}

void SimulatedAds::tick(double seconds, PlatformEvents& events) {
    // Counts frames so that a result can be held back until after the frame of the resume, however
    // short a frame is.
    ++ticks_;
    now_ += seconds;
    // Ends come before the flags are read below, so a video that runs out is reported as a resume
    // in this same tick.
    if (screen_ == Screen::Video && now_ >= endsAt_)
        endVideo(options_.videoResult == VideoResult::Skipped ? VideoResult::Skipped : VideoResult::Finished);
    if (screen_ == Screen::Movie && now_ >= endsAt_) leaveMovie();
    events.pause = events.pause || std::exchange(pauseNext_, false);
    if (std::exchange(resumeNext_, false)) {
        events.resume = true;
        resumedAt_ = ticks_;
    }
    // The result comes on the frame after the app's resume, as a phone's does.
    if (videoResult_ && ticks_ > resumedAt_) {
        // Both members are emptied before the call, because done may start another video, whose
        // own callback must not be wiped afterwards. A video ending on tick 10 resumes the app on
        // 10 and gets here on 11.
        auto done = std::exchange(videoDone_, {});
        VideoResult result = *std::exchange(videoResult_, std::nullopt);
        if (done) done(result);
    }
    // Only what was due before this tick: work a listener schedules now waits for a later frame.
    std::vector<Due> ready;
    while (!due_.empty() && due_.front().at <= now_) {
        ready.push_back(std::move(due_.front()));
        due_.pop_front();
    }
    for (Due& d : ready) d.run();
}

}  // namespace engine
