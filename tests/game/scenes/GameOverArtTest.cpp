// The game-over scene shows the field the round was played on, not a flat screen: beside the
// results panel the picture is the ground with its holes, finds and tools, in many colours.
#include <gtest/gtest.h>

#include <set>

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
    for (const char* part : {"Tlo", "Wykrywacz", "Lopata", "Zmierzch", "Panel Wynikow", "Dolek 1", "Znalezisko 1"})
        EXPECT_NO_THROW(game.object(part)) << part;
}

}  // namespace
}  // namespace scenetest
