// Which OpenGL renderers count as drawing on the CPU, where the window draws with SDL's software
// renderer instead.
#include <gtest/gtest.h>

#include "engine/platform/sdl/WindowRenderer.hpp"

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
