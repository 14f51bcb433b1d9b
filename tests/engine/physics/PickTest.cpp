// Pointer hits: the front-most live shape under a world point.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Builds small scenes of box and circle colliders and asks PhysicsWorld::pick which one lies under
// a world point. Each box is a collider centred on its object, so the default size of 2 by 2
// reaches one unit to each side, and the z of its position serves as its depth, the smaller being
// nearer. The tests read the answer as an object name and cover order by depth, shapes that must
// be passed over, objects changed after the scene was built, and a limited depth range.
GameObject& box(Scene& s, const std::string& name, Vector3 at, Vector2 size = {2, 2}) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().size = size;
    return o;
}

// pick returns null on a miss; turning that into a word lets hits and misses be compared in the
// same way, without a null check in each test.
std::string picked(Scene& s, Vector2 at) {
    Collider* c = PhysicsWorld::of(s).pick(at);
    return c ? c->gameObject().name() : "nothing";
}

}  // namespace

TEST(Pick, ChoosesTheShapeNearestTheCameraThenTheNewerObject) {
    struct Case {
        const char* name;
        float depthFirst, depthSecond;
        const char* expected;
    };
    const Case cases[] = {
        {"first is nearer", 7, 9, "First"},
        {"second is nearer", 9, 7, "Second"},
        {"negative depth is nearer still", -2, 1, "First"},
        {"equal depths: the newer object, drawn on top", 7, 7, "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world([&](Scene& s) {
            box(s, "First", {0, 0, c.depthFirst});
            box(s, "Second", {0.5f, 0, c.depthSecond});
        });
        // First covers x from -1 to 1 and Second from -0.5 to 1.5, so 0.2 lies in both and depth
        // decides, while -0.8 lies in First alone.
        EXPECT_EQ(picked(world.scene(), {0.2f, 0}), c.expected);
        EXPECT_EQ(picked(world.scene(), {-0.8f, 0}), "First") << "only the first covers this point";
    }
}

TEST(Pick, MissesEmptyPlacesAndShapesThatAreNotLive) {
    TestWorld world([](Scene& s) {
        // Both shapes in front of Back are switched off in different ways, one through its object
        // and one through the collider itself, and either must be enough to let the pick through.
        box(s, "Off", {0, 0, 1}).setActive(false);
        box(s, "Disabled", {0, 0, 2}).getComponent<Collider>()->setEnabled(false);
        box(s, "Back", {0, 0, 5});
    });
    EXPECT_EQ(picked(world.scene(), {0, 0}), "Back");
    EXPECT_EQ(picked(world.scene(), {3, 0}), "nothing");
    // No frame runs between the destroy and the next pick, so the object must stop being hit at
    // once.
    world.scene().destroy(*world.scene().find("Back"));
    EXPECT_EQ(picked(world.scene(), {0, 0}), "nothing");
}

TEST(Pick, PassesThroughAShapeThatTakesNoPressesToTheOneBehind) {
    TestWorld world([](Scene& s) {
        // This box is the nearer one and reaches 3 units from the centre, so it covers both points
        // asked below; Hole reaches only 1.
        box(s, "Reach", {0, 0, 0}, {6, 6}).getComponent<Collider>()->takesPresses = false;
        box(s, "Hole", {0, 0, 7});
    });
    EXPECT_EQ(picked(world.scene(), {0, 0}), "Hole");
    EXPECT_EQ(picked(world.scene(), {2.5f, 0}), "nothing") << "the reach alone covers this point";
}

TEST(Pick, FindsARestingShapeWhereItsObjectIsNowAndAsBigAsItIsNow) {
    TestWorld world([](Scene& s) { box(s, "Picture", {0, 0, 5}); });
    world.frames(2);
    GameObject& picture = *world.scene().find("Picture");
    // Position and scale change here without another frame, so the pick must work from the
    // object's present transform and not from what the two frames left behind.
    picture.transform().setPosition({50, 3, 5});
    EXPECT_EQ(picked(world.scene(), {0, 0}), "nothing");
    EXPECT_EQ(picked(world.scene(), {50, 3}), "Picture");
    picture.transform().setLocalScale({4, 4, 1});
    // A size of 2 scaled by 4 is 8 wide, so the box now spans 46 to 54; unscaled it would end at
    // 51 and miss this point.
    EXPECT_EQ(picked(world.scene(), {53.5f, 3}), "Picture");
}

TEST(Pick, KeepsToTheGivenDepthRange) {
    TestWorld world([](Scene& s) {
        box(s, "BehindTheCamera", {0, 0, -12});
        box(s, "Ground", {0, 0, 7});
    });
    EXPECT_EQ(picked(world.scene(), {0, 0}), "BehindTheCamera");
    // The lower limit drops the box at -12, which won without a range, and leaves the one at 7.
    // Below, an upper limit of 5 drops that one too.
    Collider* c = PhysicsWorld::of(world.scene()).pick({0, 0}, -9.7f, 990);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject().name(), "Ground");
    EXPECT_EQ(PhysicsWorld::of(world.scene()).pick({0, 0}, -9.7f, 5), nullptr);
}

TEST(Pick, FollowsACircleTurnedAndOffsetWithItsObject) {
    TestWorld world([](Scene& s) {
        GameObject& o = s.createObject("Hole");
        // The quarter turn carries the offset (2, 0) to (0, 2). With a radius of 0.5 the circle
        // reaches up to y 2.5, so 2.3 hits, and the unturned place at (2, 0) is empty.
        o.transform().setEulerAngles({0, 0, 90});
        auto& c = o.addComponent<CircleCollider>();
        c.offset = {2, 0};
        c.radius = 0.5f;
    });
    EXPECT_EQ(picked(world.scene(), {0, 2.3f}), "Hole");
    EXPECT_EQ(picked(world.scene(), {2, 0}), "nothing");
}
