// The ad banner: consent first when the network asks for it, the banner requested and shown or
// hidden as wanted, failed loads retried at most ten times, one instance across scene changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/ads/AdNames.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/ads/TestReklamWideo.hpp"
#include "game/ads/ZdarzeniaReklam.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/scenes/BootScene.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

namespace {

// The menu's object, which records the consent-error message.
class MenuRecorder : public engine::BehaviourOf<MenuRecorder> {
public:
    const engine::MessageTable& messages() const override {
        // Built on the first call and shared by every MenuRecorder, since the method hands out a
        // reference that must outlive the call. The table ties the message's name to
        // consentFailed(), so the ad code can reach this object without knowing its type.
        static const engine::MessageTable table = engine::MessageTable{}.on(
            std::string(menu::msg::kZwrotInformacjiOBledzieZaladowaniaOkienkaZgody), &MenuRecorder::consentFailed);
        return table;
    }
    void consentFailed() { ++told; }
    int told = 0;
};

// A running engine with a simulated ad network, started in "Boot" and already one frame old when a
// test gets it. Each test sets the network's behaviour through the options and then moves time on
// with seconds().
struct AdWorld {
    explicit AdWorld(engine::AdSimulation options = {}, bool withMenu = false) {
        engine::Log::setEcho(false);
        engine::Random::seed(7);
        // The network has to be in place before loadScene() below, so that the ad object of "Boot"
        // meets the configured one from its first frame. The fixed seed above keeps the random
        // retry waits the same in each run.
        world.platform.servicesImpl.simulatedAds = engine::SimulatedAds(options, [](const std::string&) {});
        // Runs again at each load of "Boot", so a reload adds a second ad object, which the
        // one-instance test relies on. `menu` stays null unless withMenu is set.
        world.engine.registerScene("Boot", [withMenu, this](engine::Scene& s) {
            addAdObject(s);
            if (withMenu) menu = &s.createObject(std::string(menu::kControllerObject)).addComponent<MenuRecorder>();
        });
        world.engine.registerScene("Other", [](engine::Scene&) {});
        world.engine.loadScene("Boot");
        world.frames(1);
    }
    ~AdWorld() { engine::Log::setEcho(true); }
    // Adding 0.5 rounds to the nearest frame count, where a plain cast would cut off: 0.3 / 0.1
    // comes out just below 3 in doubles and would give 2 frames.
    void seconds(double s) { world.frames(int(s / world.platform.dt + 0.5)); }
    engine::SimulatedAds& network() { return world.platform.servicesImpl.simulatedAds; }
    // Looks the object up by name at each call instead of keeping a pointer, so a test sees
    // whichever instance the present scene holds, or null when there is none.
    ObslugaReklam* ads() {
        engine::GameObject* o = world.scene().find(ads::kAdsObject);
        return o ? o->getComponent<ObslugaReklam>() : nullptr;
    }

    // Declared before `world`, so it is built first and destroyed last and can record lines from
    // the whole life of the engine.
    engine::Log::Capture log;
    TestWorld world;
    MenuRecorder* menu = nullptr;
};

}  // namespace

TEST(AdBanner, WithoutConsentNeededTheBannerIsRequestedAfterStartAndShown) {
    AdWorld w;
    w.seconds(0.2);
    EXPECT_FALSE(w.network().bannerShown());
    w.seconds(1);
    ASSERT_NE(w.ads(), nullptr);
    EXPECT_TRUE(w.ads()->reklamaZaladowana);
    EXPECT_TRUE(w.network().bannerShown());
    EXPECT_TRUE(w.log.contains("Ad event Initialised"));
    EXPECT_TRUE(w.log.contains("Ad event AdLoaded 00000000000000000000000000000001"));
}

// The wish to hide arrives before there is a banner and has to be remembered: loading goes on and
// sets its flag, but shows nothing. Showing it later works at once, with no frame run in between.
TEST(AdBanner, HiddenBeforeItLoadsItStaysHiddenWhenItLoads) {
    AdWorld w;
    w.world.scene().sendMessage(*w.world.scene().find(ads::kAdsObject), ads::kSetBannerVisibility, false);
    w.seconds(1.5);
    EXPECT_TRUE(w.ads()->reklamaZaladowana);
    EXPECT_FALSE(w.network().bannerShown());
    w.ads()->WidocznoscBanera(true);
    EXPECT_TRUE(w.network().bannerShown());
}

TEST(AdBanner, WithConsentNeededTheDialogComesFirstAndTheBannerAfterTheAnswer) {
    engine::AdSimulation options;
    options.consentNeeded = true;
    AdWorld w(options);
    w.seconds(1.5);
    EXPECT_EQ(w.network().screen(), engine::SimulatedAds::Screen::ConsentDialog);
    // Without consent needed the banner is up after 1.2 s, so 1.5 s without one shows that the
    // request waits for the answer and is not merely slow.
    EXPECT_FALSE(w.ads()->reklamaZaladowana) << "no banner before the answer";
    w.network().answerConsent(true);
    w.seconds(1.5);
    EXPECT_EQ(w.ads()->consentStatus(), engine::ConsentStatus::Personalised);
    EXPECT_TRUE(w.network().bannerShown());
}

TEST(AdBanner, AFailedConsentDialogTellsTheMenuAndRequestsNoBanner) {
    engine::AdSimulation options;
    options.consentNeeded = true;
    options.consentDialogFails = true;
    AdWorld w(options, true);
    w.seconds(1.5);
    EXPECT_EQ(w.menu->told, 1);
    // The longer wait would reveal a request that was only put off by the failed dialog.
    w.seconds(5);
    EXPECT_FALSE(w.ads()->reklamaZaladowana);
}

TEST(AdBanner, AConsentErrorWhileAnotherSceneIsUpIsLoggedAndDropped) {
    engine::AdSimulation options;
    options.consentNeeded = true;
    options.consentDialogFails = true;
    AdWorld w(options);
    w.seconds(1.5);
    EXPECT_TRUE(w.log.contains(engine::LogLevel::Warning, "The consent dialog could not load; no menu is up to tell"));
    for (const engine::LogLine& line : w.log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Eleven failures are the first request and its ten retries. A twelfth request would succeed, so
// the banner still not being loaded at the end also proves that none was made.
TEST(AdBanner, ElevenFailuresGiveTenRetriesAndThenNoMoreRequests) {
    engine::AdSimulation options;
    options.bannerFailures = 11;
    AdWorld w(options);
    // Each retry waits 1 to 9 s and its load fails 0.3 s later: ten of them fit in 100 s.
    w.seconds(120);
    EXPECT_EQ(w.log.count("Failed to load banner ad unit 00000000000000000000000000000001: No fill"), 11);
    // The count runs down with each failure: one leaves 9, as the next test shows, and ten or more
    // leave 0.
    EXPECT_EQ(w.ads()->iloscProb, 0);
    EXPECT_FALSE(w.ads()->reklamaZaladowana);
    // Longer than the longest wait of 9 s and the load after it, so a further retry would have
    // shown up by now.
    w.seconds(30);
    EXPECT_EQ(w.log.count("Failed to load banner ad unit 00000000000000000000000000000001: No fill"), 11)
        << "no request after the tenth retry";
}

TEST(AdBanner, OneInstanceLivesAcrossScenesAndACopySwitchesItselfOff) {
    engine::AdSimulation options;
    // One failure makes the banner depend on a retry, so its loading later shows that the first
    // instance still works after both scene changes.
    options.bannerFailures = 1;
    AdWorld w(options);
    w.seconds(0.5);
    ObslugaReklam* first = w.ads();
    ASSERT_NE(first, nullptr);
    w.world.engine.loadScene("Other");
    w.world.frames(1);
    EXPECT_EQ(w.ads(), first) << "kept across the scene change";
    w.world.engine.loadScene("Boot");
    // The reload creates a copy under the same name. Comparing pointers tells the two apart, which
    // finding an object by that name could not.
    w.world.frames(2);
    EXPECT_EQ(w.ads(), first) << "the copy of the reloaded scene is gone, the first runs on";
    // Covers the longest retry wait of 9 s and the load that follows.
    w.seconds(12);
    EXPECT_EQ(w.log.count("Ad event Initialised"), 1) << "the copy never started nor heard the network";
    EXPECT_EQ(w.log.count("Ad event AdLoaded 00000000000000000000000000000001"), 1);
    EXPECT_TRUE(first->reklamaZaladowana);
    EXPECT_EQ(first->iloscProb, 9);
}

TEST(TestReklamWideoTest, ItsButtonFollowsReadinessAndTheOutcomeIsOnlyLogged) {
    struct Case {
        bool ready;
        engine::VideoResult result;
        engine::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {true, engine::VideoResult::Finished, engine::LogLevel::Info, "Video completed - Offer a reward to the player"},
        {true, engine::VideoResult::Skipped, engine::LogLevel::Warning, "Video was skipped - Do NOT reward the player"},
        {true, engine::VideoResult::Failed, engine::LogLevel::Error, "Video failed to show"},
    };
    for (const Case& c : cases) {
        engine::Log::setEcho(false);
        engine::Log::Capture log;
        engine::UiButton* button = nullptr;
        TestWorld world([&](engine::Scene& s) {
            engine::GameObject& o = s.createObject("Video");
            // The button sits on the same object as TestReklamWideo, which is what joins the two.
            // The pointer is kept so that the test can click it and read its state.
            button = &o.addComponent<engine::UiButton>();
            o.addComponent<TestReklamWideo>();
        });
        engine::AdSimulation options;
        options.videoReady = c.ready;
        options.videoResult = c.result;
        // Set before the first frame, so the button's state at the check below already reflects
        // this network's readiness.
        world.platform.servicesImpl.simulatedAds = engine::SimulatedAds(options, [](const std::string&) {});
        world.frames(1);
        EXPECT_TRUE(button->interactable);
        button->click({});
        world.frames(2);
        // A failed video need not take the screen, so the button's state at this moment is left
        // open for that case.
        if (c.result != engine::VideoResult::Failed) {
            EXPECT_FALSE(button->interactable) << "a video is on screen";
        }
        // The cast drops any part of a frame, and five more frames leave room for the result to
        // arrive and the button to come back.
        world.frames(int(options.videoLength / world.platform.dt) + 5);
        EXPECT_TRUE(log.contains(c.level, c.line)) << c.line;
        EXPECT_TRUE(button->interactable);
        engine::Log::setEcho(true);
    }
}

TEST(TestReklamWideoTest, WithNoVideoReadyItsButtonCannotBePressed) {
    engine::UiButton* button = nullptr;
    TestWorld world([&](engine::Scene& s) {
        engine::GameObject& o = s.createObject("Video");
        button = &o.addComponent<engine::UiButton>();
        o.addComponent<TestReklamWideo>();
    });
    engine::AdSimulation options;
    options.videoReady = false;
    world.platform.servicesImpl.simulatedAds = engine::SimulatedAds(options, [](const std::string&) {});
    world.frames(1);
    // One frame is enough for the missing video to disable the button, with no click needed first.
    EXPECT_FALSE(button->interactable);
}
