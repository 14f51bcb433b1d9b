// A held button is drawn darker, as drawn on screen: the press shows at once, and a finger that
// slides off and lifts leaves the button as it was, unclicked.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/menu/MenuNames.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

using platform_testing::Picture;
using platform_testing::Rgba;

constexpr engine::ScreenSize kScreen{1280, 720};

ScreenRect rectOf(HeadlessGame& game, const std::string& name) {
    for (ScreenRect& r : game.drawnRects())
        if (r.object == name) return r;
    ADD_FAILURE() << "nothing drawn for " << name;
    return {};
}

// The mean colour of a patch of the button's face, left of its caption, clear of its rim.
Rgba face(const std::string& png, const ScreenRect& r) {
    Picture picture(png);
    const int x0 = int(r.left + (r.right - r.left) * 0.12f), x1 = int(r.left + (r.right - r.left) * 0.2f);
    const int yMid = kScreen.height - int((r.bottom + r.top) / 2);
    long sum[3] = {0, 0, 0};
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = yMid - 3; y <= yMid + 3; ++y, ++n) {
            const Rgba c = picture.at(x, y);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
    return {std::uint8_t(sum[0] / n), std::uint8_t(sum[1] / n), std::uint8_t(sum[2] / n), 255};
}

float brightness(Rgba c) { return float(c.r + c.g + c.b) / 3; }

TEST(ButtonPress, AHeldButtonIsDrawnDarkerUntilTheFingerLifts) {
    HeadlessGame game(kScreen);
    game.settings.setInt(zorvik::kWybranyJezyk, 1);
    game.start(zorvik::kMenuScene);
    game.frames(3);
    const std::string button = "OpenSettings";
    const ScreenRect r = rectOf(game, button);
    const float x = (r.left + r.right) / 2, y = (r.bottom + r.top) / 2;
    const Rgba before = face(game.capture("button-before.png"), r);

    game.platform.pointerDown(0, x, y);
    game.frames(1);
    const Rgba held = face(game.capture("button-held.png"), r);
    EXPECT_LT(brightness(held), brightness(before) * 0.8f) << "held " << int(held.r) << "," << int(held.g) << ","
                                                            << int(held.b) << " before " << int(before.r) << ","
                                                            << int(before.g) << "," << int(before.b);
    EXPECT_GT(brightness(held), brightness(before) * 0.6f) << "darker, not gone";

    // Slid off and lifted: no click, and the button looks as before.
    game.platform.pointerMove(0, x, r.top + 200);
    game.frames(1);
    game.platform.pointerUp(0, x, r.top + 200);
    game.frames(2);
    const Rgba after = face(game.capture("button-after.png"), r);
    EXPECT_NEAR(brightness(after), brightness(before), 2);
    const engine::Vector3 camera = game.object(std::string(zorvik::menu::kCameraObject)).transform().position();
    EXPECT_FLOAT_EQ(camera.y, 0) << "the settings never opened";
}

}  // namespace
}  // namespace scenetest
