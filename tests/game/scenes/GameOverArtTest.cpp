// The game-over scene shows the field the round was played on, not a flat screen: beside the
// results panel the picture is the ground with its holes, finds and tools, in many colours.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/languages/LanguageTable.hpp"

#include "game/scenes/KoniecGryScene.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

using platform_testing::Rgba;

TEST(GameOverArt, BesideTheResultsLiesTheFieldOfTheRound) {
    HeadlessGame game({1280, 720});
    game.settings.setInt(zorvik::kPunkty, 120);
    game.start(zorvik::kGameOverScene);
    game.frames(2);
    const platform_testing::Picture shot(game.capture("game-over.png"));
    ASSERT_TRUE(shot.loaded());
    // The camera's background shows only where nothing is drawn.
    const Rgba background{31, 26, 20, 255};
    for (auto [x0, x1] : {std::pair{0, 256}, std::pair{1024, 1280}}) {
        std::set<int> colours;
        int bare = 0;
        for (int y = 0; y < 720; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const Rgba p = shot.at(x, y);
                colours.insert(p.r << 16 | p.g << 8 | p.b);
                bare += p == background;
            }
        EXPECT_EQ(bare, 0) << "columns " << x0 << " to " << x1;
        EXPECT_GT(colours.size(), 2000u) << "columns " << x0 << " to " << x1;
    }
    for (const char* part : {"Ground", "Detector", "Lopata", "Dusk", "Results Panel", "Hole 1", "Find 1"})
        EXPECT_NO_THROW(game.object(part)) << part;
}

const engine::ScreenSize kShapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {400, 300}, {400, 700}, {1080, 2400}};
// What lies on the field around the results: the round's holes, finds and tools.
const char* const kProps[] = {"Hole 1", "Hole 2", "Hole 3", "Hole 4", "Find 1", "Find 2",
                              "Find 3", "Find 4", "Detector", "Lopata"};

std::string shapeName(engine::ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

ScreenRect rectOf(const std::vector<ScreenRect>& drawn, const std::string& name) {
    for (const ScreenRect& r : drawn)
        if (r.object == name) return r;
    ADD_FAILURE() << name << " is not drawn";
    return {name, 0, 0, 0, 0};
}

// The share of `r` that lies on the screen and outside the panel: what the player sees of it.
float seenShare(const ScreenRect& r, const ScreenRect& panel, engine::ScreenSize screen) {
    const float area = (r.right - r.left) * (r.top - r.bottom);
    if (area <= 0) return 0;
    auto overlap = [](float a0, float a1, float b0, float b1) { return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)); };
    const float w = float(screen.width), h = float(screen.height);
    const float onScreen = overlap(r.left, r.right, 0, w) * overlap(r.bottom, r.top, 0, h);
    const float underPanel = overlap(std::max(r.left, 0.0f), std::min(r.right, w), panel.left, panel.right) *
                             overlap(std::max(r.bottom, 0.0f), std::min(r.top, h), panel.bottom, panel.top);
    return (onScreen - underPanel) / area;
}

// The holes, finds and tools frame the results on every shape: each is seen for the most part
// beside the panel, and they lie on both sides of it, left and right on a wide screen, above and
// below on a tall one.
TEST(GameOverArt, TheFieldsPropsFrameTheResultsOnEveryShape) {
    for (engine::ScreenSize shape : kShapes) {
        HeadlessGame game(shape);
        game.settings.setInt(zorvik::kPunkty, 120);
        game.start(zorvik::kGameOverScene);
        game.frames(2);
        const std::vector<ScreenRect> drawn = game.drawnRects();
        const ScreenRect panel = rectOf(drawn, "Results Panel");
        int before = 0, after = 0;  // left and right, or below and above
        const bool tall = shape.height > shape.width;
        for (const char* name : kProps) {
            const ScreenRect r = rectOf(drawn, name);
            EXPECT_GE(seenShare(r, panel, shape), 0.6f) << shapeName(shape) << ": " << describe(r);
            const float middle = tall ? (r.bottom + r.top) / 2 : (r.left + r.right) / 2;
            const float panelMiddle = tall ? (panel.bottom + panel.top) / 2 : (panel.left + panel.right) / 2;
            (middle < panelMiddle ? before : after)++;
        }
        EXPECT_GE(before, 3) << shapeName(shape);
        EXPECT_GE(after, 3) << shapeName(shape);
        game.capture("game-over-" + shapeName(shape) + ".png");
    }
}

// In every language and on every shape, no text of the results lies over a button other than
// its own caption's, and every text stays on the panel.
TEST(GameOverArt, NoTextLiesOverAnotherButton) {
    for (engine::ScreenSize shape : kShapes)
        for (int column = 0; column < zorvik::kLanguageColumns; ++column) {
          for (bool resized : {false, true}) {
            // Started on the shape, or on a wide window then resized (a phone turned) to it.
            HeadlessGame game(resized ? engine::ScreenSize{1280, 720} : shape);
            game.settings.setInt(zorvik::kPunkty, 120);
            game.settings.setInt(zorvik::kWybranyJezyk, column);
            game.start(zorvik::kGameOverScene);
            game.frames(2);
            game.platform.resize(shape);
            game.frames(2);
            const std::string where =
                shapeName(shape) + (resized ? " after a resize" : "") + ", column " + std::to_string(column);
            const std::vector<ScreenRect> drawn = game.drawnRects();
            const ScreenRect panel = rectOf(drawn, "Results Panel");
            std::vector<ScreenRect> buttons;
            for (const ScreenRect& r : drawn)
                if (r.owner->getComponent<engine::UiButton>()) buttons.push_back(r);
            EXPECT_GE(buttons.size(), 3u) << where;
            for (const ScreenRect& text : game.drawnTextRects()) {
                EXPECT_TRUE(text.within(panel)) << where << ": " << describe(text);
                for (const ScreenRect& button : buttons)
                    if (!under(text.owner, *button.owner)) {
                        EXPECT_FALSE(text.overlaps(button)) << where << ": " << describe(text) << " over " << describe(button);
                    }
            }
          }
        }
}

}  // namespace
}  // namespace scenetest
