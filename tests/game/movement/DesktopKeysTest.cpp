// Keys hold touches in the regions the touch rules read, and E presses the shovel button.
#include <gtest/gtest.h>

#include "game/movement/DesktopKeys.hpp"
#include "game/movement/ScreenRegions.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

// Checks the touches that desktopKeyTouches makes out of keys, by asking its entries for their
// points directly instead of pressing keys. The caller passes in a function that tells where an
// object is on the screen, which lets the tests do without a drawn button. The walking keys depend
// on the scene being POZIOM1, and the shovel key on an object named LopataP.
TEST(DesktopKeys, EachKeyHoldsATouchInsideItsRegionOnAnyScreen) {
    TestWorld world;
    world.engine.registerScene("POZIOM1", [](engine::Scene&) {});
    world.engine.loadScene("POZIOM1");
    world.frames(1);
    auto keys = desktopKeyTouches(world.engine, [](const engine::GameObject&) { return std::nullopt; });
    // One list of keys serves all three screens, so the points must be worked out from the size
    // passed in.
    for (engine::ScreenSize screen : {engine::ScreenSize{540, 960}, engine::ScreenSize{1920, 1080}, engine::ScreenSize{801, 601}}) {
        ScreenRegions r{screen.width, screen.height};
        auto point = [&](const char* key) {
            // An entry may have a drag in place of a point, so point is tested before it is
            // called.
            for (const auto& k : keys)
                if (k.point && std::find(k.keys.begin(), k.keys.end(), key) != k.keys.end()) return *k.point(screen);
            ADD_FAILURE() << key;
            return engine::Vector2{};
        };
        EXPECT_TRUE(r.walkForward(point("W")));
        EXPECT_TRUE(r.walkBack(point("Down")));
        EXPECT_TRUE(r.turnLeft(point("A")));
        EXPECT_TRUE(r.turnRight(point("Right")));
        EXPECT_TRUE(r.searchArea(point("Space")));
    }
}

// In the menu the arrows move the controls' focus: a held touch there would press a button.
TEST(DesktopKeys, OutsideTheRoundTheWalkingKeysHoldNoTouch) {
    TestWorld world;
    auto keys = desktopKeyTouches(world.engine, [](const engine::GameObject&) { return std::nullopt; });
    // Entries with a drag are asked with their first key held, the others for their point; neither
    // may give a touch.
    for (const auto& k : keys)
        EXPECT_FALSE(k.drag ? k.drag({1280, 720}, {k.keys.front()}) : k.point({1280, 720})) << k.keys.front();
}

TEST(DesktopKeys, TheShovelKeyPressesTheButtonWhereverItIs) {
    TestWorld world;
    auto keys = desktopKeyTouches(world.engine, [](const engine::GameObject& o) {
        return std::optional(o.transform().position().xy());
    });
    auto e = std::find_if(keys.begin(), keys.end(), [](const engine::KeyTouch& k) { return k.keys == std::vector<std::string>{"E"}; });
    ASSERT_NE(e, keys.end());
    const engine::KeyTouch& shovel = *e;
    EXPECT_FALSE(shovel.point({800, 600}));  // no button in this scene
    // Made after the list of keys, so the button has to be looked up at each press.
    world.scene().createObject("LopataP").transform().setPosition({30, 40, 0});
    EXPECT_EQ(shovel.point({800, 600}), (engine::Vector2{30, 40}));
}
