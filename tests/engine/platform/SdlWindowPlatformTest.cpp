// The window backend on a video driver the tests ask for by name, so they run on any machine, with
// a display or without.
#include <gtest/gtest.h>


#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/Gamepad.hpp"
#include "engine/platform/sdl/SdlWindowPlatform.hpp"
#include "engine/platform/services/DesktopServices.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/services/Services.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/support/ScopedEnvironment.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

TEST(SdlWindowPlatform, OpensDrawsPresentsAndCapturesAFrame) {
    testing_support::ScopedEnvironment drivers;
    // SDL's dummy driver: a window drawn in software. The offscreen one would load the GL drivers,
    // which keep memory the leak checker counts.
    drivers.set("SDL_VIDEODRIVER", "dummy").set("SDL_AUDIODRIVER", "dummy");
    platform_testing::MemoryFileSystem files;
    testing_support::TempFolder folder;
    WindowOptions options;
    options.size = {180, 320};
#if defined(__SANITIZE_ADDRESS__)
    // The offscreen driver starts the system's GL libraries, which keep what they allocate past
    // their unloading; the leak checker of the sanitizer build is not told of this window's life.
    // The drawing code it shares with the headless platform is checked there.
    __lsan::ScopedDisabler notOurs;
#endif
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
}

// With no display SDL would fall back to a driver that shows nothing; unasked, that is refused
// with a reason that says how to go on.
TEST(SdlWindowPlatform, NoDisplayIsRefusedUnlessTheDriverWasAskedFor) {
    testing_support::ScopedEnvironment drivers;
    drivers.withoutDisplay().set("SDL_AUDIODRIVER", "dummy");
    platform_testing::MemoryFileSystem files;
    try {
        SdlWindowPlatform platform(files);
        ADD_FAILURE() << "a window opened on the " << SDL_GetCurrentVideoDriver() << " driver";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("there is no display"), std::string::npos) << e.what();
    }
    drivers.set("SDL_VIDEODRIVER", "dummy");
    EXPECT_NO_THROW(SdlWindowPlatform{files});
}

// Needs no display: SDL's game controller part runs without video.
TEST(DesktopServices, VibrationWithoutAGamepadIsOnlyLogged) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        platform_testing::MemoryFileSystem files;
        Gamepad gamepad;
        DesktopServices services(files, gamepad, {.systemLanguage = "Polish", .deviceId = "x", .today = std::nullopt});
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
