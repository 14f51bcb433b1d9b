// The engine's demo scene drawn headless: the nearest picture covers the others, and the turned
// camera turns the view. Expected pixels are worked out here from the scene's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/assets/Resources.hpp"
#include "engine/demo/DemoScene.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

using namespace engine;
using platform_testing::Picture;
using platform_testing::Rgba;

namespace {

constexpr int kSide = 400;
constexpr float kPixelsPerUnit = kSide / 10.0f;  // camera size 5: ten units from top to bottom

// Where a world point lands: the view turns against the camera's turn.
std::pair<int, int> pixelFromTop(float wx, float wy) {
    float a = -kDemoCameraTurn * std::numbers::pi_v<float> / 180;
    float sx = wx * std::cos(a) - wy * std::sin(a);
    float sy = wx * std::sin(a) + wy * std::cos(a);
    return {int(std::lround(kSide / 2 + sx * kPixelsPerUnit)), int(std::lround(kSide / 2 - sy * kPixelsPerUnit))};
}

Rgba rgba(const unsigned char (&c)[3]) { return {c[0], c[1], c[2], 255}; }

bool near(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

}  // namespace

TEST(DemoScene, DrawsByDepthAndTurnsWithTheCamera) {
    platform_testing::MemoryFileSystem files;
    HeadlessPlatform platform(files, HeadlessOptions{{kSide, kSide}, 1.0 / 60, {}});
    StoredSettings settings(files, "settings.json");
    Resources resources(platform.renderDevice(), platform.audioDevice(), "assets");
    Engine engine(platform, settings, resources);
    registerDemoScene(engine);
    ASSERT_TRUE(engine.startWith(kDemoSceneName));
    engine.step();
    std::string png = (std::filesystem::temp_directory_path() / "zorvik-demo-scene.png").string();
    ASSERT_TRUE(platform.renderDevice().capturePng(png));
    Picture shot(png);
    ASSERT_TRUE(shot.loaded());

    struct Probe {
        float x, y;  // world
        Rgba expected;
        const char* why;
    };
    const Rgba background{20, 20, 26, 255};
    const Probe probes[] = {
        {0, 0, rgba(DemoColors::near), "all three overlap: the nearest is on top"},
        {1.1f, 1.1f, rgba(DemoColors::middle), "middle over far"},
        {-2.5f, -2.5f, rgba(DemoColors::far), "far alone, found only through the turn"},
        {2.2f, -2.0f, background, "outside all three"},
    };
    for (const Probe& p : probes) {
        auto [x, y] = pixelFromTop(p.x, p.y);
        Rgba got = shot.at(x, y);
        EXPECT_TRUE(near(got, p.expected)) << p.why << ": (" << got.r << "," << got.g << "," << got.b << ") at " << x
                                           << "," << y;
    }
    // Without the turn the far rectangle's corner would be here; turned, it is empty ground.
    Rgba unturned = shot.at(int(kSide / 2 - 2.5f * kPixelsPerUnit), int(kSide / 2 + 2.5f * kPixelsPerUnit));
    EXPECT_TRUE(near(unturned, background));
    std::filesystem::remove(png);
}
