// `c` turns its object about the world's vertical axis by 500 degrees a second of frame time,
// whatever its parent's turn.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.hpp"
#include "game/effects/c.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

// Builds a small scene for each combination of frame time, frame count and parent turn, runs it,
// and compares the coin's world rotation with one computed from the elapsed time.
float angleBetween(engine::Quaternion a, engine::Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Rounding can push the dot product just above 1, where acos gives NaN. The result lies
    // between 0 and 180 degrees.
    return 2 * std::acos(std::min(1.0f, dot)) * 180 / 3.14159265f;
}

TEST(Spinner, TurnsAboutTheWorldsVerticalAxisAtFiveHundredDegreesASecond) {
    struct Case {
        double dt;
        int frames;
        engine::Vector3 parentTurn;
    };
    // The turns are 50, 30, 50 and 20 degrees, all below the 180 where angleBetween would fold
    // back.
    for (const Case& k : {Case{0.1, 1, {0, 0, 0}}, Case{0.02, 3, {0, 0, 0}}, Case{0.05, 2, {0, 0, 90}},
                          Case{0.01, 4, {30, 0, 45}}}) {
        SCOPED_TRACE(::testing::Message() << k.dt << " s x " << k.frames << ", parent " << k.parentTurn.z);
        enginetest::TestWorld world([&](engine::Scene& scene) {
            engine::GameObject& parent = scene.createObject("Parent");
            parent.transform().setEulerAngles(k.parentTurn);
            engine::GameObject& coin = scene.createObject("Coin", &parent);
            coin.transform().setLocalEulerAngles({0, 0, 20});
            coin.addComponent<c>();
        });
        world.platform.dt = k.dt;
        engine::Transform& coin = world.scene().find("Coin")->transform();
        const engine::Quaternion before = coin.rotation();
        world.frames(k.frames);
        const float degrees = float(500 * k.dt * k.frames);
        // Multiplying on the left turns about the world's axis; on the right it would be the
        // coin's own tilted one.
        const engine::Quaternion expected = engine::Quaternion::axisAngle({0, 1, 0}, degrees) * before;
        EXPECT_LT(angleBetween(coin.rotation(), expected), 0.05f);
        EXPECT_NEAR(angleBetween(coin.rotation(), before), degrees, 0.05f);
    }
}

}  // namespace
}  // namespace zorvik
