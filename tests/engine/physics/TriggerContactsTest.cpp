// Trigger contacts: a pair that begins to overlap is reported to both objects, once per overlap.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Writes "Self>Other" for every contact it hears of.
struct ContactLog : BehaviourOf<ContactLog> {
    // Not owned. It has to be set before the first contact, because the handler uses it unchecked,
    // and the log must outlive the world that holds this component.
    Log* log = nullptr;
    void onTriggerEnter(Collider& other) override { log->push_back(gameObject().name() + ">" + other.gameObject().name()); }
};

// Destroys whatever its object's shape meets, or a chosen object instead.
struct Destroyer : BehaviourOf<Destroyer> {
    // Null means that the object just met is destroyed.
    GameObject* victim = nullptr;
    void onTriggerEnter(Collider& other) override { destroy(victim ? *victim : other.gameObject()); }
};

// The z in the position is only depth and plays no part in overlap: tests put resting circles at z
// 9 and they still meet a head at z 0.
GameObject& circle(Scene& s, const std::string& name, Vector3 at, float radius, bool moving, Log& log) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& shape = o.addComponent<CircleCollider>();
    shape.radius = radius;
    shape.setMovingBody(moving);
    o.addComponent<ContactLog>().log = &log;
    return o;
}

// A moving head and a resting target at the origin; the head starts far away.
struct HeadAndTarget {
    // The order of these members matters. The builder passed to world runs during its
    // construction, takes the address of log and fills in head and target. Were they declared
    // after world, their own initialisation would come later and set both pointers back to null.
    Log log;
    GameObject* head = nullptr;
    GameObject* target = nullptr;
    TestWorld world{[this](Scene& s) {
        head = &circle(s, "Head", {50, 0, 0}, 0.5f, true, log);
        target = &circle(s, "Target", {0, 0, 9}, 0.5f, false, log);
    }};
    void headAt(float x) { head->transform().setPosition({x, 0, 0}); }
    // Clears the log before the step, so the result holds only the contacts of this one frame.
    Log frame() {
        log.clear();
        world.frames(1);
        return log;
    }
};

}  // namespace

TEST(TriggerContacts, BeginningToOverlapIsReportedToBothObjectsOnceWhileTheyStayOverlapped) {
    HeadAndTarget t;
    EXPECT_THAT(t.frame(), IsEmpty());
    // The radii add up to 1, so the pair overlaps while the centres are less than 1 apart; 0.6 is
    // inside. ElementsAre also fixes the order, with the head's report first.
    t.headAt(0.6f);
    EXPECT_THAT(t.frame(), ElementsAre("Head>Target", "Target>Head"));
    t.headAt(0.2f);
    EXPECT_THAT(t.frame(), IsEmpty());
    EXPECT_THAT(t.frame(), IsEmpty());
    // Parting is silent, but it ends the overlap, which is what lets the return to -0.3 be
    // reported again.
    t.headAt(5);
    EXPECT_THAT(t.frame(), IsEmpty());
    t.headAt(-0.3f);
    EXPECT_THAT(t.frame(), ElementsAre("Head>Target", "Target>Head")) << "a new overlap reports again";
}

TEST(TriggerContacts, AShapeThatStopsTakingPartAndComesBackWhileOverlappingReportsAnew) {
    struct Case {
        const char* name;
        std::function<void(HeadAndTarget&, bool on)> toggle;
    };
    const Case cases[] = {
        {"target shape disabled", [](HeadAndTarget& t, bool on) { t.target->getComponent<Collider>()->setEnabled(on); }},
        {"head shape disabled", [](HeadAndTarget& t, bool on) { t.head->getComponent<Collider>()->setEnabled(on); }},
        {"target deactivated", [](HeadAndTarget& t, bool on) { t.target->setActive(on); }},
        {"head deactivated", [](HeadAndTarget& t, bool on) { t.head->setActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadAndTarget t;
        t.headAt(0);
        EXPECT_THAT(t.frame(), ElementsAre("Head>Target", "Target>Head"));
        // The pair is already known to overlap when the shape drops out. That knowledge has to be
        // dropped too, or the return would pass for the old overlap and stay silent.
        c.toggle(t, false);
        EXPECT_THAT(t.frame(), IsEmpty());
        t.headAt(0.1f);  // still over the target while the shape is out
        EXPECT_THAT(t.frame(), IsEmpty());
        c.toggle(t, true);
        EXPECT_THAT(t.frame(), ElementsAre("Head>Target", "Target>Head"));
        EXPECT_THAT(t.frame(), IsEmpty());
    }
}

TEST(TriggerContacts, OffAndOnWithinOneFrameStillCountsAsANewOverlap) {
    HeadAndTarget t;
    t.headAt(0);
    t.frame();
    // No step runs between the two calls, so none ever sees the target inactive. The switch itself
    // has to end the old overlap.
    t.target->setActive(false);
    t.target->setActive(true);
    EXPECT_THAT(t.frame(), ElementsAre("Head>Target", "Target>Head"));
}

TEST(TriggerContacts, ADeactivatedObjectGetsNoContactsWhileAHeadPassesOverIt) {
    HeadAndTarget t;
    t.target->setActive(false);
    // At 0.5, 0 and -0.5 the head would overlap an active target, so the silence comes from the
    // deactivation and not from distance.
    for (float x : {1.0f, 0.5f, 0.0f, -0.5f, -1.0f}) {
        t.headAt(x);
        EXPECT_THAT(t.frame(), IsEmpty());
    }
}

TEST(TriggerContacts, OnlyPairsWithAMovingShapeAndATriggerAreTested) {
    struct Case {
        const char* name;
        bool movingA, triggerA, movingB, triggerB;
        bool reported;
    };
    // A pair counts when at least one shape moves and at least one is a trigger. The first row has
    // no moving shape and the last has no trigger; the other three meet both conditions.
    const Case cases[] = {
        {"two resting triggers", false, true, false, true, false},
        {"moving and resting triggers", true, true, false, true, true},
        {"two moving triggers", true, true, true, true, true},
        {"moving solid and resting trigger", true, false, false, true, true},
        {"two moving solids", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        TestWorld world([&](Scene& s) {
            // Radius 1 at a distance of 0.5 means the circles overlap in each case, so only the
            // flags decide the result.
            auto* a = circle(s, "A", {0, 0, 0}, 1, c.movingA, log).getComponent<Collider>();
            auto* b = circle(s, "B", {0.5f, 0, 0}, 1, c.movingB, log).getComponent<Collider>();
            a->isTrigger = c.triggerA;
            b->isTrigger = c.triggerB;
        });
        // Three frames are run, so a pair reported in every step would leave too many entries for
        // ElementsAre.
        world.frames(3);
        if (c.reported)
            EXPECT_THAT(log, ElementsAre("A>B", "B>A"));
        else
            EXPECT_THAT(log, IsEmpty());
    }
}

TEST(TriggerContacts, TwoShapesOfOneObjectNeverMeet) {
    Log log;
    TestWorld world([&](Scene& s) {
        GameObject& o = circle(s, "Both", {0, 0, 0}, 1, true, log);
        // Both shapes are moving ones and sit on the same object, so only their common owner keeps
        // them from being reported.
        o.addComponent<BoxCollider>().setMovingBody(true);
    });
    world.frames(2);
    EXPECT_THAT(log, IsEmpty());
}

TEST(TriggerContacts, ShapesFollowTheirObjectsPositionRotationScaleAndOffset) {
    // The head is built by each case; a small resting probe sits at `probe`.
    struct Case {
        const char* name;
        // Adds the head's shape and sets its transform. Both are done before the first step, so
        // their order within a case does not matter.
        std::function<void(Scene&, GameObject& head)> build;
        Vector2 probe;
        bool overlaps;
    };
    auto circleHead = [](GameObject& head, float radius, Vector2 offset) {
        auto& c = head.addComponent<CircleCollider>();
        c.radius = radius;
        c.offset = offset;
        c.setMovingBody(true);
    };
    // A box 4 long reaches 2 from its centre and so covers 1.8 along its length. For the 2 by 2
    // box the probe at {0.9, 0.9} is about 1.27 from the centre: inside the corner, yet outside a
    // circle of radius 1. Turned by 45 degrees, the box has a side facing that probe at a distance
    // of 1, so it no longer reaches it.
    auto boxHead = [](GameObject& head, Vector2 size, Vector2 offset) {
        auto& b = head.addComponent<BoxCollider>();
        b.size = size;
        b.offset = offset;
        b.setMovingBody(true);
    };
    auto parentTurnedBy = [](Scene& s, GameObject& head, float degrees) {
        GameObject& parent = s.createObject("Parent");
        parent.transform().setEulerAngles({0, 0, degrees});
        // Passing true would keep the head's world pose and so give it a turn of its own against
        // the parent. With the local position set next, a parent turned by 90 degrees carries the
        // head to {0, 3}.
        head.transform().setParent(&parent.transform(), false);
        head.transform().setLocalPosition({3, 0, 0});
    };
    // Numbers behind the circle rows: offset {2, 0} turned by 90 degrees is {0, 2}; offset {1, 0}
    // scaled by 3 is {3, 0}; radius 0.5 under scale {1, 4} becomes 2 in every direction, so it
    // reaches 1.8 along x although x itself is not scaled.
    const Case cases[] = {
        {"child of a turned parent: on the turned arm",
         [&](Scene& s, GameObject& h) { parentTurnedBy(s, h, 90); circleHead(h, 0.5f, {}); }, {0, 3}, true},
        {"child of a turned parent: not where it was before the turn",
         [&](Scene& s, GameObject& h) { parentTurnedBy(s, h, 90); circleHead(h, 0.5f, {}); }, {3, 0}, false},
        {"offset turns with the object",
         [&](Scene&, GameObject& h) { h.transform().setEulerAngles({0, 0, 90}); circleHead(h, 0.5f, {2, 0}); }, {0, 2},
         true},
        {"offset of an unturned object", [&](Scene&, GameObject& h) { circleHead(h, 0.5f, {2, 0}); }, {0, 2}, false},
        {"offset scales with the object",
         [&](Scene&, GameObject& h) { h.transform().setLocalScale({3, 3, 1}); circleHead(h, 0.2f, {1, 0}); }, {3, 0},
         true},
        {"radius takes the larger scale",
         [&](Scene&, GameObject& h) { h.transform().setLocalScale({1, 4, 1}); circleHead(h, 0.5f, {}); }, {1.8f, 0},
         true},
        {"radius unscaled", [&](Scene&, GameObject& h) { circleHead(h, 0.5f, {}); }, {1.8f, 0}, false},
        {"long box along x", [&](Scene&, GameObject& h) { boxHead(h, {4, 0.4f}, {}); }, {1.8f, 0}, true},
        {"long box turned upright misses x",
         [&](Scene&, GameObject& h) { h.transform().setEulerAngles({0, 0, 90}); boxHead(h, {4, 0.4f}, {}); },
         {1.8f, 0}, false},
        {"long box turned upright reaches y",
         [&](Scene&, GameObject& h) { h.transform().setEulerAngles({0, 0, 90}); boxHead(h, {4, 0.4f}, {}); },
         {0, 1.8f}, true},
        {"box corner is outside the inscribed circle",
         [&](Scene&, GameObject& h) { boxHead(h, {2, 2}, {}); }, {0.9f, 0.9f}, true},
        {"box turned 45 degrees leaves its old corner",
         [&](Scene&, GameObject& h) { h.transform().setEulerAngles({0, 0, 45}); boxHead(h, {2, 2}, {}); },
         {0.9f, 0.9f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        TestWorld world([&](Scene& s) {
            GameObject& head = s.createObject("Head");
            c.build(s, head);
            head.addComponent<ContactLog>().log = &log;
            // The radius of 0.05 makes the probe nearly a point, so a contact tells where the
            // head's shape really is.
            circle(s, "Probe", {c.probe.x, c.probe.y, 9}, 0.05f, false, log);
        });
        world.frames(1);
        EXPECT_EQ(!log.empty(), c.overlaps);
    }
}

TEST(TriggerContacts, ARestingShapePlacedAtStartIsMetWhereItWasPlaced) {
    struct PlaceAtStart : BehaviourOf<PlaceAtStart> {
        // No frame has run when this component is added, so start() falls in the first step. The
        // head waits at the origin, and the empty log shows that the move comes before contacts
        // are tested.
        void start() override { transform().setPosition({20, 0, 9}); }
    };
    HeadAndTarget t;
    t.target->addComponent<PlaceAtStart>();
    t.headAt(0);
    EXPECT_THAT(t.frame(), IsEmpty()) << "the target has left the origin";
    t.headAt(20);
    EXPECT_THAT(t.frame(), ElementsAre("Head>Target", "Target>Head"));
}

// Given a resting target that has taken part in steps already, when it (or what carries it) is
// moved later, then the head meets it where it is now and no longer where it was.
TEST(TriggerContacts, ARestingShapeMovedAfterItsFirstStepsIsMetWhereItIsNow) {
    struct Case {
        const char* name;
        std::function<void(HeadAndTarget&)> moveTargetTo20;
    };
    const Case cases[] = {
        {"moved itself", [](HeadAndTarget& t) { t.target->transform().setPosition({20, 0, 9}); }},
        {"moved by its parent",
         [](HeadAndTarget& t) {
             GameObject& carrier = t.world.scene().createObject("Carrier");
             // The carrier stands at the origin and the target keeps its world pose, so attaching
             // it moves nothing.
             t.target->transform().setParent(&carrier.transform(), true);
             // A step with the new parent in place separates the attaching from the carrier's
             // later move.
             t.world.frames(1);
             // The target's own local position does not change here. Its shape has to notice a
             // move made further up the hierarchy.
             carrier.transform().setPosition({20, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadAndTarget t;
        // The target rests through several steps first, so a position remembered from them would
        // make the head meet it at the origin.
        t.world.frames(3);
        c.moveTargetTo20(t);
        t.headAt(0);
        EXPECT_THAT(t.frame(), IsEmpty()) << "the target has left the origin";
        t.headAt(20);
        EXPECT_THAT(t.frame(), ElementsAre("Head>Target", "Target>Head"));
    }
}

// Two resting shapes never test each other; one of them made a moving shape while live does,
// and made resting again it stops.
TEST(TriggerContacts, AShapeMayChangeBetweenMovingAndRestingWhileLive) {
    Log log;
    GameObject* a = nullptr;
    TestWorld world([&](Scene& s) {
        a = &circle(s, "A", {0, 0, 0}, 1, false, log);
        circle(s, "B", {0.5f, 0, 0}, 1, false, log);
    });
    world.frames(2);
    EXPECT_THAT(log, IsEmpty());
    // The circles have overlapped since the start, but the pair was not tested while both rested.
    // It therefore counts as a new overlap in the next step.
    a->getComponent<Collider>()->setMovingBody(true);
    world.frames(1);
    EXPECT_THAT(log, ElementsAre("A>B", "B>A"));

    log.clear();
    a->getComponent<Collider>()->setMovingBody(false);
    // Going away for a step and coming back would be a new overlap for a moving shape, so the
    // empty log shows that A really rests again.
    a->transform().setPosition({30, 0, 0});
    world.frames(1);
    a->transform().setPosition({0, 0, 0});
    world.frames(2);
    EXPECT_THAT(log, IsEmpty());
}

TEST(TriggerContacts, AShapeGrowingWhileItOverlapsDoesNotReportAgain) {
    HeadAndTarget t;
    t.headAt(0.8f);
    t.frame();
    // The overlap has to hold throughout for silence to be right. The tightest scale is 0.9: 0.45
    // + 0.5 = 0.95, still more than the distance of 0.8.
    for (float scale : {1.5f, 2.0f, 0.9f}) {
        t.head->transform().setLocalScale({scale, scale, 1});
        EXPECT_THAT(t.frame(), IsEmpty());
    }
}

TEST(TriggerContacts, AHandlerThatDestroysTheOtherObjectEndsThatObjectsPart) {
    HeadAndTarget t;
    // The head hears of the contact first and destroys the target, so the second half of the pair
    // has no receiver left and is not delivered.
    t.head->addComponent<Destroyer>();
    t.headAt(0);
    EXPECT_THAT(t.frame(), ElementsAre("Head>Target")) << "the target is gone before its turn";
    EXPECT_EQ(t.world.scene().find("Target"), nullptr);
    t.headAt(0.1f);
    EXPECT_THAT(t.frame(), IsEmpty());
}

TEST(TriggerContacts, PairsWithAnObjectDestroyedByAnEarlierHandlerAreDropped) {
    Log log;
    TestWorld world([&](Scene& s) {
        // With radius 2 the head overlaps both A and B in the first step, so both pairs are due in
        // the same round.
        GameObject& head = circle(s, "Head", {0, 0, 0}, 2, true, log);
        circle(s, "A", {0.5f, 0, 9}, 0.5f, false, log);
        GameObject& b = circle(s, "B", {-0.5f, 0, 9}, 0.5f, false, log);
        // The contact with A triggers the destruction of B. A still gets its half of the report,
        // while the waiting pair with B is dropped for both sides.
        head.addComponent<Destroyer>().victim = &b;
    });
    world.frames(1);
    EXPECT_THAT(log, ElementsAre("Head>A", "A>Head"));
}
