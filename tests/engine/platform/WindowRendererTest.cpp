// Which OpenGL renderers count as drawing on the CPU, where the window draws with SDL's software
// renderer instead; and a window on such a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/SdlWindowPlatform.hpp"
#include "engine/platform/sdl/WindowRenderer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/Xvfb.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

TEST(WindowRenderer, OnlyMesasCpuRasterisersCountAsSoftware) {
    struct Case {
        const char* glRenderer;
        bool onTheCpu;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::rasterisesOnTheCpu(c.glRenderer), c.onTheCpu) << c.glRenderer;
}

namespace {

// Whether Mesa's GL driver is mapped into this process.
bool glDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("_dri.so") != std::string::npos || line.find("libGLX_mesa") != std::string::npos) return true;
    return false;
}

}  // namespace

// Xvfb's OpenGL is Mesa's llvmpipe, as on any machine without a GPU: the window draws with SDL's
// software renderer in its own framebuffer, which presents at once, so the frame cap keeps the pace.
// OpenGL was asked in a child process: its driver is never loaded into this one.
TEST(WindowRenderer, WhereOpenGlRunsOnTheCpuTheWindowDrawsInSoftware) {
    testing_support::Xvfb display;
    ASSERT_TRUE(display.running());
    testing_support::ScopedEnvironment drivers;
    drivers.set("DISPLAY", display.display().c_str())
        .set("SDL_VIDEODRIVER", "x11")
        .set("SDL_AUDIODRIVER", "dummy")
        .set("SDL_RENDER_DRIVER", nullptr)
        .set("SDL_FRAMEBUFFER_ACCELERATION", nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The system's GL libraries keep what they allocate past their unloading.
    __lsan::ScopedDisabler notOurs;
#endif
    engine::Log::Capture log;
    platform_testing::MemoryFileSystem files;
    engine::WindowOptions options;
    options.size = {320, 180};
    ASSERT_FALSE(glDriverLoaded()) << "an earlier test of this process loaded OpenGL";
    {
        engine::SdlWindowPlatform platform(files, options);
        EXPECT_FALSE(glDriverLoaded());
        platform.poll();
        engine::RenderDevice& device = platform.renderDevice();
        device.beginFrame(platform.screenSize(), {0, 0, 1, 1});
        device.endFrame();
        platform.present();
    }
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Drawing with SDL's software renderer, vsync off"));
    const auto& lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& l) {
        return l.text.rfind("OpenGL runs on the CPU here (llvmpipe", 0) == 0;
    }));
}
