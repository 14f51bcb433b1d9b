// The stand-in ad network and video service: they answer late, on the frame loop, as a real
// network does; a video pauses the app and its result comes after the resume; the overlay's
// buttons answer the consent dialog, skip a video and leave the movie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/services/AdOverlay.hpp"
#include "engine/platform/services/SimulatedAds.hpp"

using engine::AdEvent;
using engine::AdOverlay;
using engine::AdSimulation;
using engine::PlatformEvents;
using engine::PointerEvent;
using engine::SimulatedAds;
using engine::VideoResult;

namespace {

// Time passes by this step for each frame() call, so the tests wait for no real clock.
constexpr double kFrame = 1.0 / 60;
constexpr engine::ScreenSize kScreen{1280, 720};

// Keeps copies of the events, so a test can look at them after the frames that sent them are over.
// kinds() leaves out unit and error text, which lets a test compare a whole sequence at once.
struct Heard : engine::AdListener {
    void onAdEvent(const AdEvent& event) override { events.push_back(event); }
    std::vector<AdEvent::Kind> kinds() const {
        std::vector<AdEvent::Kind> out;
        for (const AdEvent& e : events) out.push_back(e.kind);
        return out;
    }
    std::vector<AdEvent> events;
};

// Plays the part of the app's frame loop. The order of the members matters: `links` exists before
// `ads`, whose callback fills it, and `ads` before `overlay`, which is built on it. The callback
// holds `this`, so a Device has to stay where it was constructed.
struct Device {
    explicit Device(AdSimulation options = {})
        : ads(options, [this](const std::string& url) { links.push_back(url); }), overlay(ads) {
        ads.subscribe(heard);
    }
    // One frame's poll; returns its app events.
    PlatformEvents frame(std::vector<PointerEvent> pointers = {}, bool back = false) {
        PlatformEvents events;
        events.pointers = std::move(pointers);
        events.backKey = back;
        // The overlay goes first, so that it can take the taps and the back key meant for an ad
        // out of the events. The tick then moves the simulated time on, working on the same
        // events.
        overlay.intercept(events, kScreen);
        ads.tick(kFrame, events);
        // Logged after both steps, so each entry is what the game would receive, and its index is
        // the number of the frame.
        log.push_back(events);
        return events;
    }
    // The half rounds to the nearest whole frame; without it, a quotient just below 6 for 0.1 s
    // would be cut to 5 frames.
    void seconds(double s) {
        for (int i = 0; i < int(s / kFrame + 0.5); ++i) frame();
    }
    // Press and release come in separate frames, so a tap also moves the simulated time on by two
    // frames.
    void tap(engine::Vector2 at) {
        frame({{PointerEvent::Kind::Down, 0, at}});
        frame({{PointerEvent::Kind::Up, 0, at}});
    }
    // Uses the same screen size that frame() gives the overlay, so the centre of a button here is
    // where the overlay expects it.
    engine::AdOverlayLayout layout() const { return engine::adOverlayLayout(kScreen, {320, 50}); }

    std::vector<std::string> links;
    SimulatedAds ads;
    AdOverlay overlay;
    Heard heard;
    std::vector<PlatformEvents> log;
};

}  // namespace

TEST(SimulatedAds, AnswersAfterItsDelayOnTheFrameLoopNeverInsideTheCall) {
    Device d;
    d.ads.initialise("unit");
    EXPECT_TRUE(d.heard.events.empty());
    // Six frames pass without an answer and 18 more bring it, so the delay is above 0.1 s and at
    // most 0.4 s.
    d.seconds(0.1);
    EXPECT_TRUE(d.heard.events.empty());
    d.seconds(0.3);
    EXPECT_EQ(d.heard.kinds(), std::vector{AdEvent::Kind::Initialised});
}

TEST(SimulatedAds, BannerLoadsFailAsOftenAsConfiguredThenSucceed) {
    AdSimulation options;
    options.bannerFailures = 2;
    Device d(options);
    for (int i = 0; i < 3; ++i) {
        d.ads.createBanner("banner");
        // Long enough for each load to be answered before the next one is asked for, so the three
        // answers match the three calls in order.
        d.seconds(0.5);
    }
    ASSERT_EQ(d.heard.kinds(), (std::vector{AdEvent::Kind::AdFailed, AdEvent::Kind::AdFailed, AdEvent::Kind::AdLoaded}));
    EXPECT_EQ(d.heard.events[0].unit, "banner");
    EXPECT_FALSE(d.heard.events[0].error.empty());
    EXPECT_FALSE(d.ads.bannerShown()) << "loaded but not yet shown";
    d.ads.showBanner("banner");
    EXPECT_TRUE(d.ads.bannerShown());
    d.ads.hideBanner("banner");
    EXPECT_FALSE(d.ads.bannerShown());
}

TEST(SimulatedAds, TheConsentDialogIsAnsweredWithItsButtonsAndNotAskedAgain) {
    AdSimulation options;
    options.consentNeeded = true;
    Device d(options);
    EXPECT_TRUE(d.ads.shouldShowConsentDialog());
    EXPECT_TRUE(d.ads.gdprApplies());
    d.ads.loadConsentDialog();
    // Loading is answered late too, so the dialog needs these frames before it can be shown.
    d.seconds(0.5);
    d.ads.showConsentDialog();
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::ConsentDialog);
    // A tap beside the buttons answers nothing, and no pointer reaches the game meanwhile.
    d.frame({{PointerEvent::Kind::Down, 0, {5, 5}}});
    EXPECT_TRUE(d.log.back().pointers.empty());
    d.frame({{PointerEvent::Kind::Up, 0, {5, 5}}});
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::ConsentDialog);
    d.tap(d.layout().denyButton.centre());
    d.seconds(0.5);
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::Game);
    // ConsentDialogShown comes last, after the status change caused by the tap. Code that listens
    // for it therefore hears it once the player has answered, not when the dialog opens.
    EXPECT_EQ(d.heard.kinds(), (std::vector{AdEvent::Kind::ConsentDialogLoaded, AdEvent::Kind::ConsentStatusChanged,
                                            AdEvent::Kind::ConsentDialogShown}));
    EXPECT_EQ(d.ads.consentStatus(), engine::ConsentStatus::NonPersonalised);
    EXPECT_FALSE(d.ads.mayCollectPersonalData());
    EXPECT_FALSE(d.ads.shouldShowConsentDialog());
}

TEST(SimulatedAds, AConsentDialogThatFailsToLoadSaysWhy) {
    AdSimulation options;
    options.consentNeeded = true;
    options.consentDialogFails = true;
    Device d(options);
    d.ads.loadConsentDialog();
    d.seconds(0.5);
    ASSERT_EQ(d.heard.kinds(), std::vector{AdEvent::Kind::ConsentDialogFailed});
    EXPECT_FALSE(d.heard.events[0].error.empty());
}

// `configured` is the outcome set in the simulation and `expected` the one the caller must get;
// they differ when a tap skips the video or when none is ready. `pauses` is false for the rows
// where no video gets onto the screen.
struct VideoCase {
    const char* name;
    bool ready;
    VideoResult configured;
    bool skipByHand;
    VideoResult expected;
    bool pauses;
};

class SimulatedVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(SimulatedVideo, PausesTheAppWhileOnScreenAndReportsAfterTheResume) {
    const VideoCase& c = GetParam();
    AdSimulation options;
    options.videoReady = c.ready;
    options.videoResult = c.configured;
    Device d(options);
    EXPECT_EQ(d.ads.isReady("rewardedVideo"), c.ready);
    std::vector<VideoResult> results;
    int resumeFrame = -1, resultFrame = -1;
    d.ads.show("rewardedVideo", [&](VideoResult r) {
        results.push_back(r);
        // The callback runs inside frame(), before that frame is logged, so the log's size is the
        // index of the current frame. The resume is noticed after frame() has returned, hence the
        // -1 there. Both numbers count the same way and can be compared.
        resultFrame = int(d.log.size());
    });
    // Stops at the first result, or after about eight simulated seconds, so a result that never
    // comes fails the test instead of hanging it.
    for (int i = 0; i < 60 * 8 && results.empty(); ++i) {
        // Half a second in, while the video is still on screen and its skip button can be hit.
        if (c.skipByHand && i == 30) d.tap(d.layout().skipButton.centre());
        PlatformEvents e = d.frame();
        if (e.resume) resumeFrame = int(d.log.size()) - 1;
    }
    ASSERT_EQ(results, std::vector{c.expected});
    bool paused = false;
    for (const PlatformEvents& e : d.log) paused = paused || e.pause;
    EXPECT_EQ(paused, c.pauses);
    if (c.pauses) {
        EXPECT_GT(resultFrame, resumeFrame) << "the result must come after the resume";
    }
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::Game);
}

// googletest allows just letters, digits and underscores in these names, hence the underscores. In
// the skipped_by_hand row the simulation is set to finish, so the expected Skipped can come from
// nothing but the tap.
INSTANTIATE_TEST_SUITE_P(
    Results, SimulatedVideo,
    ::testing::Values(VideoCase{"finished", true, VideoResult::Finished, false, VideoResult::Finished, true},
                      VideoCase{"skipped_by_config", true, VideoResult::Skipped, false, VideoResult::Skipped, true},
                      VideoCase{"skipped_by_hand", true, VideoResult::Finished, true, VideoResult::Skipped, true},
                      VideoCase{"failed", true, VideoResult::Failed, false, VideoResult::Failed, false},
                      VideoCase{"not_ready", false, VideoResult::Finished, false, VideoResult::Failed, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedAds, TheMovieCardOpensTheStorePageOrCloses) {
    AdSimulation options;
    options.movieStorePage = "https://example.org/other";
    Device d(options);
    d.ads.playFullScreen("Reklama.mp4");
    EXPECT_TRUE(d.frame().pause);
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::Movie);
    // One tap must do two things: hand the store page to the link callback and end the movie.
    d.tap(d.layout().storeButton.centre());
    EXPECT_EQ(d.links, std::vector<std::string>{"https://example.org/other"});
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::Game);

    d.ads.playFullScreen("Reklama.mp4");
    d.frame({}, true);  // the back key leaves it
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::Game);
    EXPECT_TRUE(d.log.back().resume);
    EXPECT_FALSE(d.log.back().backKey) << "the back key went to the movie, not the game";

    d.ads.playFullScreen("Reklama.mp4");
    // The extra half second lets the movie run past its end with no input.
    d.seconds(options.movieLength + 0.5);
    EXPECT_EQ(d.ads.screen(), SimulatedAds::Screen::Game) << "the movie ends by itself";
}

TEST(SimulatedAds, AListenerUnsubscribedDuringAnEventHearsNoMore) {
    Device d;
    struct Leaver : engine::AdListener {
        SimulatedAds* ads = nullptr;
        engine::AdListener* other = nullptr;
        int heard = 0;
        void onAdEvent(const AdEvent&) override {
            ++heard;
            // Changes the list of listeners while an event is being handed round, so the sender
            // must not go on to a listener that has just left.
            ads->unsubscribe(*other);
        }
    } leaver;
    // Device has already subscribed `heard`. It is taken out and added again behind `leaver`, so
    // that `leaver` hears the event first; in the old order `heard` would have received it before
    // being unsubscribed.
    d.ads.unsubscribe(d.heard);
    leaver.ads = &d.ads;
    leaver.other = &d.heard;
    d.ads.subscribe(leaver);
    d.ads.subscribe(d.heard);
    d.ads.initialise("unit");
    d.seconds(0.5);
    EXPECT_EQ(leaver.heard, 1);
    EXPECT_TRUE(d.heard.events.empty());
}
