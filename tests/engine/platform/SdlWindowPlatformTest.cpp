// The window backend needs a display; these run under X (xvfb-run works) and skip otherwise.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.hpp"
#include "engine/core/Services.hpp"
#include "engine/platform/sdl/Gamepad.hpp"
#include "engine/platform/sdl/SdlWindowPlatform.hpp"
#include "engine/platform/services/DesktopServices.hpp"
#include "engine/render/RenderDevice.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

using namespace engine;

namespace {

TEST(SdlWindowPlatform, OpensDrawsPresentsAndCapturesAFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform_testing::MemoryFileSystem files;
    testing_support::TempFolder folder;
    WindowOptions options;
    options.size = {180, 320};
    SdlWindowPlatform platform(files, options);

    platform.poll();
    const ScreenSize screen = platform.screenSize();
    ASSERT_GT(screen.width, 0);
    ASSERT_GT(screen.height, 0);
    EXPECT_LE(platform.frameDelta(), 0.1);
    EXPECT_LE(platform.frameDelta(), 0.1);

    RenderDevice& device = platform.renderDevice();
    device.beginFrame(screen, {0, 0, 1, 1});
    const float w = float(screen.width), h = float(screen.height);
    device.fillQuad({{{0, 0}, {w, 0}, {w, h / 4}, {0, h / 4}}}, {1, 0, 0, 1});
    device.endFrame();
    platform.present();
    ASSERT_TRUE(device.capturePng(folder.file("window.png")));

    const platform_testing::Picture shot(folder.file("window.png"));
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), screen.width);
    EXPECT_EQ(shot.at(screen.width / 2, screen.height - 2), (platform_testing::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.at(screen.width / 2, 2), (platform_testing::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(platform.services().deviceKind(), "Desktop");
    unsetenv("SDL_AUDIODRIVER");
}

// Needs no display: SDL's game controller part runs without video.
TEST(DesktopServices, VibrationWithoutAGamepadIsOnlyLogged) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        platform_testing::MemoryFileSystem files;
        Gamepad gamepad;
        DesktopServices services(files, gamepad, {.systemLanguage = "Polish", .deviceId = "x"});
        Log::Capture log;

        services.vibrate(150);

        EXPECT_FALSE(gamepad.state().connected);
        EXPECT_TRUE(log.contains(LogLevel::Info, "vibrate 150 ms"));
        EXPECT_EQ(services.systemLanguage(), "Polish");
        EXPECT_EQ(services.deviceId(), "x");
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
