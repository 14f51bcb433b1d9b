// What the ad network puts over the game is in a script's screenshot, as the player sees it, but
// not in the game's own captures (support screenshots, the shared picture), as on a phone, where
// the SDK's views lie outside the app's drawing.
#include <gtest/gtest.h>

#include "engine/assets/Resources.hpp"
#include "engine/services/Services.hpp"
#include "engine/demo/DemoScene.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/AdOverlay.hpp"
#include "engine/platform/services/HeadlessServices.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

using namespace engine;
using platform_testing::Picture;
using platform_testing::Rgba;

namespace {

constexpr ScreenSize kScreen{400, 300};

AdSimulation askingConsent() {
    AdSimulation ads;
    ads.consentNeeded = true;
    ads.networkDelay = 0;
    return ads;
}

struct ConsentOnScreen : ::testing::Test {
    ConsentOnScreen()
        : files(folder.path()),
          platform(files, HeadlessOptions{kScreen, 0.1, {}}, askingConsent()),
          settings(files, "settings.json"),
          resources(platform.renderDevice(), platform.audioDevice(), "assets"),
          engine(platform, settings, resources) {
        registerDemoScene(engine);
        engine.startWith(kDemoSceneName);
        SimulatedAds& ads = platform.headlessServices().simulatedAds();
        ads.loadConsentDialog();
        engine.step();
        ads.showConsentDialog();
    }
    // A pixel in the dialog's panel, clear of its texts and buttons.
    Rgba inPanel(const Picture& picture) const {
        const OverlayRect dialog = adOverlayLayout(kScreen, {320, 50}).dialog;
        return picture.at(int(dialog.x) + 4, kScreen.height - int(dialog.y + dialog.height) + 4);
    }

    testing_support::TempFolder folder;
    PosixFileSystem files;
    HeadlessPlatform platform;
    StoredSettings settings;
    Resources resources;
    Engine engine;
};

TEST_F(ConsentOnScreen, TheScriptsScreenshotShowsTheDialogTheGamesOwnCaptureDoesNot) {
    const CaptureTicket ticket = platform.services().capture().request("own.png");
    engine.step();
    ASSERT_EQ(platform.services().capture().result(ticket), std::optional<bool>(true));
    ASSERT_TRUE(platform.renderDevice().capturePng(folder.file("seen.png")));

    const Picture seen(folder.file("seen.png")), own(folder.file("own.png"));
    ASSERT_TRUE(seen.loaded() && own.loaded());
    const Rgba panel{245, 245, 240, 255};
    EXPECT_EQ(inPanel(seen), panel) << "the dialog's panel";
    EXPECT_NE(inPanel(own), panel) << "the game alone";
}

}  // namespace
