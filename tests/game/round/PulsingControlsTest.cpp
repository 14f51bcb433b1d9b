// The controls the round gives a pulse: the finishing control of the end-of-round screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

TEST(PulsingControls, TheFinishingControlPulsesBetweenItsSizeAndASmallerOne) {
    // Given a round whose time runs out,
    RoundWorld w;
    w.settings.setInt(kCzasTrwania, 5);
    w.platform.dt = 0.04;  // one pulse step a frame
    w.load();
    w.frames(1);
    w.round().LicznikCzasu = 0.1f;
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kRoundOver; }, 200));
    // when the end-of-round screen is up, then its finishing control shrinks and grows again.
    engine::Transform& control = w.object("PrzyciskKoniecGry(Clone)").transform();
    float smallest = control.localScale().x, largest = smallest;
    for (int frame = 0; frame < 68; ++frame) {
        w.frames(1);
        smallest = std::min(smallest, control.localScale().x);
        largest = std::max(largest, control.localScale().x);
    }
    EXPECT_NEAR(largest, 1.0f, 1e-4);
    EXPECT_NEAR(smallest, 0.9f, 1e-4);
}

}  // namespace
}  // namespace roundtest
