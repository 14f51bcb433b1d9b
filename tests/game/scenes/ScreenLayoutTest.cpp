// The round's screen-anchored controls on every screen shape: after the screen fit and after the
// screen changes size (a resized window, a turned phone) the clock, the points, the minimap, the
// knob and the buttons stay on screen, in their corners.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/render/Camera.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

// Everything the round shows while searching that is held to the screen rather than the field.
const std::set<std::string> kAnchored = {
    "Czas",      "Punkty",       "Ekwipunek / Pauza", "Ekwipunek / Pauza Label", "LopataP",
    "LopataP Label", "SearchPad",   "SearchPad Label",      "Minimapka Frame",         "JoystickKnob",
    "JoystickBase Picture"};

void startRound(HeadlessGame& game) {
    game.settings.setInt(zorvik::kCzasTrwania, 5);
    game.settings.setString(zorvik::kWczytaj, "N");
    game.settings.setString(zorvik::kMinimapka, "ON");
    game.settings.setString(zorvik::kJoyStick, "ON");
    game.start("POZIOM1");
    game.frames(3);
}

std::map<std::string, ScreenRect> anchoredRects(HeadlessGame& game) {
    std::map<std::string, ScreenRect> out;
    for (const ScreenRect& r : game.drawnRects())
        if (kAnchored.count(r.object)) out[r.object] = r;
    return out;
}

TEST(ScreenLayout, AResizedScreenRefitsTheViewAndKeepsEveryControlOnIt) {
    struct Case {
        engine::ScreenSize from, to;
        float cameraSize;  // after the fit to the new shape
    };
    const Case cases[] = {
        {{1280, 720}, {400, 700}, 12},
        {{1280, 720}, {400, 300}, 8.25f},
        {{720, 1280}, {1280, 720}, 7},
        {{400, 300}, {1920, 1080}, 7},
    };
    for (const Case& c : cases) {
        HeadlessGame game(c.from);
        startRound(game);
        game.platform.resize(c.to);
        game.frames(2);
        const std::string shape = std::to_string(c.to.width) + "x" + std::to_string(c.to.height);
        EXPECT_FLOAT_EQ(engine::Camera::main(game.engine().scene())->size, c.cameraSize) << shape;
        const auto rects = anchoredRects(game);
        EXPECT_EQ(rects.size(), kAnchored.size()) << shape << ": some controls are not drawn at all";
        for (const auto& [name, r] : rects) EXPECT_TRUE(r.inside(c.to)) << shape << ": " << describe(r);
        game.capture("layout-resized-to-" + shape + ".png");
    }
}

// The minimap hugs the top-left corner and the knob the bottom-left one, at the same distance
// (measured against the screen's shorter side) on a wide, a 4:3 and a 9:16 screen.
TEST(ScreenLayout, TheMinimapAndTheKnobKeepToTheirCornersOnEveryShape) {
    struct Gap {
        float fromLeft, fromEdge;  // the top edge for the minimap, the bottom edge for the knob
    };
    std::map<std::string, std::map<std::string, Gap>> gaps;
    for (engine::ScreenSize screen : {engine::ScreenSize{1280, 720}, {1024, 768}, {720, 1280}}) {
        HeadlessGame game(screen);
        startRound(game);
        const std::string shape = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        game.capture("layout-corners-" + shape + ".png");
        const auto rects = anchoredRects(game);
        const float shortSide = float(std::min(screen.width, screen.height));
        const ScreenRect& map = rects.at("Minimapka Frame");
        const ScreenRect& knob = rects.at("JoystickBase Picture");
        gaps[shape]["minimap"] = {map.left / shortSide, (float(screen.height) - map.top) / shortSide};
        gaps[shape]["knob"] = {knob.left / shortSide, knob.bottom / shortSide};
    }
    for (const auto& [shape, byControl] : gaps)
        for (const auto& [control, gap] : byControl) {
            const Gap& wide = gaps.at("1280x720").at(control);
            EXPECT_NEAR(gap.fromLeft, wide.fromLeft, 0.01f) << control << " at " << shape;
            EXPECT_NEAR(gap.fromEdge, wide.fromEdge, 0.01f) << control << " at " << shape;
            EXPECT_LT(gap.fromLeft, 0.1f) << control << " at " << shape << " is not in its corner";
            EXPECT_LT(gap.fromEdge, 0.2f) << control << " at " << shape << " is not in its corner";
        }
}

}  // namespace
}  // namespace scenetest
