// The pulse of a control: 101 - speedDo100 steps down to the smallest scale, a step that only
// turns round, as many steps back up, a turn; one step every 0.033 s, here one a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.hpp"
#include "game/effects/AnimacjaPrzycisku.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

struct Pulse {
    explicit Pulse(int speed, engine::Vector3 scale, float minSkala)
        : world([=](engine::Scene& scene) {
              engine::GameObject& button = scene.createObject("Button");
              button.transform().setLocalScale(scale);
              auto& pulse = button.addComponent<AnimacjaPrzycisku>();
              pulse.tenPrzycisk = button;
              pulse.speedDo100 = speed;
              pulse.minSkala = minSkala;
          }) {
        world.platform.dt = 0.04;  // a frame is longer than a step's wait
    }
    engine::GameObject& button() { return *world.scene().find("Button"); }
    engine::Vector3 scale() { return button().transform().localScale(); }
    // The x scale after each of the next `n` steps (the first step ran when the scene started).
    std::vector<float> nextSteps(int n) {
        std::vector<float> xs;
        for (int k = 0; k < n; ++k) {
            world.frames(1);
            xs.push_back(scale().x);
        }
        return xs;
    }
    enginetest::TestWorld world;
};

void expectNear(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-5) << "step " << k;
}

TEST(AnimacjaPrzycisku, AtTheFastestAHalfIsOneStepAndAboveItIsTheSame) {
    for (int speed : {100, 101, 150, 1000}) {
        SCOPED_TRACE(speed);
        Pulse p(speed, {1, 1, 1}, 0.5f);
        // Step 1 took it down at once; then held, up, held, down...
        EXPECT_NEAR(p.scale().x, 0.5f, 1e-5);
        expectNear(p.nextSteps(7), {0.5f, 1, 1, 0.5f, 0.5f, 1, 1});
    }
}

TEST(AnimacjaPrzycisku, TheDefaultSpeedTakesSixteenStepsEachWayAndThirtyFourAPulse) {
    Pulse p(85, {1, 1, 1}, 0.84f);
    std::vector<float> xs{p.scale().x};
    for (float x : p.nextSteps(67)) xs.push_back(x);
    EXPECT_NEAR(xs[0], 0.99f, 1e-5);
    EXPECT_NEAR(xs[15], 0.84f, 1e-5);  // the 16th step reaches the bottom
    EXPECT_NEAR(xs[16], 0.84f, 1e-5);  // the 17th only turns
    EXPECT_NEAR(xs[17], 0.85f, 1e-5);
    EXPECT_NEAR(xs[32], 1.0f, 1e-5);   // back at the top after 33 steps
    EXPECT_NEAR(xs[33], 1.0f, 1e-5);   // and turns on the 34th
    for (int k = 0; k < 34; ++k) EXPECT_NEAR(xs[k + 34], xs[k], 1e-4) << "step " << k;
}

TEST(AnimacjaPrzycisku, ANonUniformScalePulsesByTheSameAmountOnEveryAxis) {
    Pulse p(100, {2, 1, 0.5f}, 1.5f);
    engine::Vector3 s = p.scale();
    EXPECT_NEAR(s.x, 1.5f, 1e-5);
    EXPECT_NEAR(s.y, 0.5f, 1e-5);
    EXPECT_NEAR(s.z, 0.0f, 1e-5);
    p.nextSteps(2);
    s = p.scale();
    EXPECT_NEAR(s.x, 2.0f, 1e-5);
    EXPECT_NEAR(s.y, 1.0f, 1e-5);
    EXPECT_NEAR(s.z, 0.5f, 1e-5);
}

TEST(AnimacjaPrzycisku, DisabledItStandsStillAndEnabledItGoesOnWhereItStopped) {
    Pulse p(85, {1, 1, 1}, 0.84f);
    p.nextSteps(4);  // five steps down
    ASSERT_NEAR(p.scale().x, 0.95f, 1e-5);
    auto* pulse = p.button().getComponent<AnimacjaPrzycisku>();
    pulse->setEnabled(false);
    p.nextSteps(10);
    EXPECT_NEAR(p.scale().x, 0.95f, 1e-5);
    pulse->setEnabled(true);  // the sixth step, at once
    EXPECT_NEAR(p.scale().x, 0.94f, 1e-5);
    // Ten more steps reach the bottom, the next turns, the one after goes up.
    expectNear(p.nextSteps(12), {0.93f, 0.92f, 0.91f, 0.90f, 0.89f, 0.88f, 0.87f, 0.86f, 0.85f, 0.84f, 0.84f, 0.85f});
}

}  // namespace
}  // namespace zorvik
