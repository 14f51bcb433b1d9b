#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/platform/sdl/TextInputArea.hpp"

namespace {

struct AreaCase {
    engine::TextArea area;
    engine::ScreenSize pixels, points;
    SDL_Rect expected;
};

TEST(TextInputArea, AFieldFromTheBottomLeftInPixelsBecomesWindowPointsFromTheTopLeft) {
    const std::vector<AreaCase> cases = {
        // Same density: only the vertical flip.
        {{{100, 400}, {300, 440}}, {960, 540}, {960, 540}, {100, 100, 200, 40}},
        // A display of twice the density: half the numbers.
        {{{200, 800}, {600, 880}}, {1920, 1080}, {960, 540}, {100, 100, 200, 40}},
        // Fractions round outwards, so the rectangle never misses the field.
        {{{10.5f, 20.5f}, {30.2f, 40.2f}}, {100, 100}, {100, 100}, {10, 59, 21, 21}},
        // No drawable yet: no place.
        {{{1, 1}, {2, 2}}, {0, 0}, {0, 0}, {0, 0, 0, 0}},
    };
    for (const AreaCase& c : cases) {
        SDL_Rect r = engine::textInputRect(c.area, c.pixels, c.points);
        EXPECT_EQ((std::array{r.x, r.y, r.w, r.h}), (std::array{c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
            << c.area.min.x << "," << c.area.min.y;
    }
}

}  // namespace
