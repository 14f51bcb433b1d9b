// A shape on an object kept across scenes goes on meeting shapes in the next scene.
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Carries a moving circle into another scene and shows that it still meets a resting circle built
// there, with Meetings counting the contacts.
struct Meetings : BehaviourOf<Meetings> {
    int count = 0;
    void onTriggerEnter(Collider&) override { ++count; }
};

}  // namespace

TEST(SurvivorShape, MeetsShapesOfTheNextScene) {
    TestWorld world;
    world.engine.registerScene("Next", [](Scene& s) {
        GameObject& still = s.createObject("Still");
        still.addComponent<CircleCollider>().radius = 1;
    });
    GameObject& mover = world.scene().createObject("Mover");
    // Two circles of radius 1 meet only when their centres are less than 2 apart, so at 10 the
    // mover is clear of Still.
    mover.transform().setPosition({10, 0, 0});
    auto& shape = mover.addComponent<CircleCollider>();
    shape.radius = 1;
    shape.setMovingBody(true);
    Meetings& met = mover.addComponent<Meetings>();
    world.engine.keepAcrossScenes(mover);
    world.engine.loadScene("Next");
    world.frames(2);
    ASSERT_EQ(world.scene().name(), "Next");
    // Ruling out earlier contacts ties the single one counted below to the move made in the new
    // scene.
    EXPECT_EQ(met.count, 0);
    mover.transform().setPosition({0.5f, 0, 0});
    world.frames(1);
    EXPECT_EQ(met.count, 1);
}
