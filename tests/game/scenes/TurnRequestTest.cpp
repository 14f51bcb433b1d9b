// A tall screen shows the menu's request to turn the phone, as drawn: a dark cover with a phone in
// the middle, which takes the taps and keys meant for the menu; turned sideways, the menu is back
// and answers them.
#include <gtest/gtest.h>

#include "game/menu/MenuNames.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

using platform_testing::Picture;
using platform_testing::Rgba;

float brightness(Rgba c) { return float(c.r + c.g + c.b) / 3; }

ScreenRect rectOf(HeadlessGame& game, const std::string& name) {
    for (ScreenRect& r : game.drawnRects())
        if (r.object == name) return r;
    ADD_FAILURE() << "nothing drawn for " << name;
    return {};
}

// Taps the middle of a drawn control through the platform's pointer.
void tap(HeadlessGame& game, const ScreenRect& r) {
    const float x = (r.left + r.right) / 2, y = (r.bottom + r.top) / 2;
    game.platform.pointerDown(0, x, y);
    game.frames(1);
    game.platform.pointerUp(0, x, y);
    game.frames(2);
}

float cameraY(HeadlessGame& game) {
    return game.object(std::string(zorvik::menu::kCameraObject)).transform().position().y;
}

TEST(TurnRequest, ATallScreenAsksToTurnThePhoneAndTheMenuWaitsUntilItIsTurned) {
    HeadlessGame game({720, 1280});
    game.settings.setInt(zorvik::kWybranyJezyk, 1);
    game.start(zorvik::kMenuScene);
    game.frames(3);
    {
        Picture tall(game.capture("turn-request-tall.png"));
        const Rgba middle = tall.at(360, 640), corner = tall.at(20, 1260), low = tall.at(360, 1200);
        EXPECT_LT(brightness(corner), 40) << "the cover";
        EXPECT_LT(brightness(low), 40) << "the cover";
        EXPECT_GT(brightness(middle), 35) << "the phone";
        EXPECT_NE(middle, corner);
    }
    const ScreenRect settings = rectOf(game, "OpenSettings");
    tap(game, settings);
    EXPECT_FLOAT_EQ(cameraY(game), 0) << "the tap went to the request, not the menu";
    // Nor do the keys reach it: a press through the focus does nothing.
    for (engine::NavigationKey key : {engine::NavigationKey::Down, engine::NavigationKey::Press}) {
        game.platform.navigate(key);
        game.frames(2);
    }
    EXPECT_FLOAT_EQ(cameraY(game), 0) << "the keys went nowhere";

    game.platform.resize({1280, 720});
    game.frames(2);
    {
        Picture wide(game.capture("turn-request-turned.png"));
        EXPECT_GT(brightness(wide.at(20, 20)), 60) << "the sky of the menu, uncovered";
    }
    tap(game, rectOf(game, "OpenSettings"));
    EXPECT_FLOAT_EQ(cameraY(game), -15) << "the settings open";
}

}  // namespace
}  // namespace scenetest
