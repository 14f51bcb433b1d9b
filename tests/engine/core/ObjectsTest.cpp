// Objects: clones, finding, messages by name, transforms with parents.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Works on objects in the live scene of a TestWorld, mostly without running frames, so what is
// checked holds straight after each call. This behaviour makes the effects visible: its table
// connects message names to methods with different argument types, its fields show what arrived,
// and its creation counter tells whether a clone got an awake call of its own. The scene-change
// tests do run frames, to let a requested load go through before they look at the current scene.
struct Counter : BehaviourOf<Counter> {
    int value = 0;
    int created = 0;
    std::string text;
    Vector3 where;
    void awake() override { ++created; }
    void Add(int n) { value += n; }
    void Reset() { value = 0; }
    void Say(std::string t) { text = std::move(t); }
    void Put(Vector3 p) { where = p; }
    // Takes a short, so a test can watch an int being narrowed on its way to the method.
    void Shorty(short s) { value = s; }
    // Ties each message name to a method; a name not listed here finds no receiver in this
    // behaviour. The table is static because a reference to it is returned, and since all counters
    // share it, it may hold nothing that belongs to one object.
    const MessageTable& messages() const override {
        static const MessageTable table = MessageTable{}
                                              .on("Add", &Counter::Add)
                                              .on("Reset", &Counter::Reset)
                                              .on("Say", &Counter::Say)
                                              .on("Put", &Counter::Put)
                                              .on("Shorty", &Counter::Shorty);
        return table;
    }
};

// Compares each coordinate to within 0.0001, because positions worked out through rotations and
// scales are rarely exact.
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

}  // namespace

TEST(Objects, ClonesAreNamedAfterTheirOriginalWithChildrenAndFieldValues) {
    TestWorld world;
    Scene& s = world.scene();
    GameObject& original = s.createObject("Przedmiot7 (1)");
    original.setTag("Medal");
    // The scene is already live, so awake runs as the component is added, and created is 1 before
    // the first clone copies it.
    original.addComponent<Counter>().value = 42;
    s.createObject("Child", &original).transform().setLocalPosition({1, 0, 0});

    GameObject& first = s.instantiate(original, {5, 6, 9}, Quaternion::identity());
    // A clone of a clone: the suffix is added to the name as it stands, so it appears twice.
    GameObject& second = s.instantiate(first);
    EXPECT_EQ(first.name(), "Przedmiot7 (1)(Clone)");
    EXPECT_EQ(second.name(), "Przedmiot7 (1)(Clone)(Clone)");
    EXPECT_EQ(first.tag(), "Medal");
    ASSERT_EQ(first.transform().children().size(), 1u);
    EXPECT_EQ(first.transform().children()[0]->gameObject().name(), "Child");
    // The child keeps its local {1, 0, 0}, which on top of the clone's {5, 6, 9} gives {6, 6, 9}.
    expectNear(first.transform().children()[0]->position(), {6, 6, 9});
    Counter* c = first.getComponent<Counter>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, 42);
    EXPECT_EQ(c->created, 2);  // the copied count, plus the clone's own creation call, run at once
}

TEST(Objects, FindSeesOnlyActiveObjectsInCreationOrder) {
    TestWorld world;
    Scene& s = world.scene();
    GameObject& a = s.createObject("Same");
    GameObject& b = s.createObject("Same");
    GameObject& parent = s.createObject("Parent");
    GameObject& child = s.createObject("Hidden", &parent);
    a.setTag("T");
    b.setTag("T");
    child.setTag("T");

    EXPECT_EQ(s.find("Same"), &a);
    // Two objects share the name on purpose: with the first switched off, the search must go on to
    // the second instead of giving up.
    a.setActive(false);
    EXPECT_EQ(s.find("Same"), &b);
    EXPECT_EQ(s.findAllWithTag("T"), (std::vector<GameObject*>{&b, &child}));
    parent.setActive(false);
    // The child itself was never switched off; an inactive parent is enough to hide it.
    EXPECT_EQ(s.find("Hidden"), nullptr);
    EXPECT_EQ(s.findWithTag("T"), &b);
    s.destroy(b);  // pending destroy: no longer found
    EXPECT_EQ(s.find("Same"), nullptr);
}

TEST(Objects, MessagesReachEveryReceiverWithTypedArguments) {
    TestWorld world;
    Scene& s = world.scene();
    GameObject& o = s.createObject("O");
    Counter& one = o.addComponent<Counter>();
    Counter& two = o.addComponent<Counter>();

    // The result is the number of components that took the message, here both counters on the one
    // object.
    EXPECT_EQ(s.sendMessage(o, "Add", 3), 2);
    EXPECT_EQ(one.value, 3);
    EXPECT_EQ(two.value, 3);
    s.sendMessage(o, "Add", 2.9f);  // numbers convert: float to int truncates
    // 3 + 2 = 5; rounding 2.9 to 3 would have given 6.
    EXPECT_EQ(one.value, 5);
    s.sendMessage(o, "Shorty", 70000);  // int to short keeps the low 16 bits
    // 70000 - 65536 = 4464, and Shorty sets the value instead of adding to it, so the earlier 5
    // plays no part.
    EXPECT_EQ(one.value, short(70000));
    s.sendMessage(o, "Say", std::string("hej"));
    EXPECT_EQ(one.text, "hej");
    s.sendMessage(o, "Put", Vector3{1, 2, 3});
    EXPECT_EQ(one.where, (Vector3{1, 2, 3}));
    s.sendMessage(o, "Reset");
    EXPECT_EQ(one.value, 0);
}

TEST(Objects, MessagesWithoutReceiverOrWithAWrongArgumentOnlyLogAnError) {
    TestWorld world;
    Scene& s = world.scene();
    GameObject& o = s.createObject("O");
    Counter& c = o.addComponent<Counter>();
    Log::setEcho(false);
    Log::Capture log;
    EXPECT_EQ(s.sendMessage(o, "Nobody"), 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Message Nobody has no receiver on O"));
    // The counter does know "Say", but the method wants text and an int is not turned into one, so
    // nobody counts as having received it.
    EXPECT_EQ(s.sendMessage(o, "Say", 5), 0);
    EXPECT_EQ(c.text, "");
    o.setActive(false);
    EXPECT_EQ(s.sendMessage(o, "Add", 1), 0);  // inactive objects receive nothing
    EXPECT_EQ(c.value, 0);
    Log::setEcho(true);
}

TEST(Objects, WorldValuesComposeThroughParents) {
    TestWorld world;
    Scene& s = world.scene();
    GameObject& parent = s.createObject("P");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quaternion::euler(0, 0, 90));
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = s.createObject("C", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    // The local {1, 0, 0} is first scaled by 2 to {2, 0, 0}, then turned 90 degrees about z to {0,
    // 2, 0}, then moved by {10, 0, 0}. Another order of these steps would give another place.
    expectNear(child.transform().position(), {10, 2, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);

    // Re-parenting keeps the world pose.
    GameObject& other = s.createObject("Q");
    other.transform().setPosition({-5, 5, 0});
    child.transform().setParent(&other.transform(), true);
    expectNear(child.transform().position(), {10, 2, 0});
    // The local position is worked out anew from the world position that was kept: {10, 2, 0}
    // minus {-5, 5, 0} is {15, -3, 0}, as the new parent is neither turned nor scaled.
    expectNear(child.transform().localPosition(), {15, -3, 0});
}

TEST(Objects, EulerAnglesRoundTripAndReadInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {0, 0, -45}, {10, 20, 30}, {0, 0, 359.5f}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::euler(e).eulerAngles();
        // The angles read back lie between 0 and 360, so the expected ones are wrapped first: -45
        // comes back as 315.
        EXPECT_NEAR(back.x, wrapDegrees(e.x), 1e-2) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(back.y, wrapDegrees(e.y), 1e-2);
        EXPECT_NEAR(back.z, wrapDegrees(e.z), 1e-2);
    }
    // Assigning a rotation normalises it.
    TestWorld world;
    GameObject& o = world.scene().createObject("O");
    // Far from unit length on purpose: the squares add up to 0.000001 + 0.04 = 0.040001, and must
    // add up to 1 when read back.
    o.transform().setRotation({0, 0, 0.001f, 0.2f});
    Quaternion q = o.transform().rotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0, 1e-5);
}

TEST(Objects, ObjectsKeptAcrossScenesSurviveASceneChange) {
    TestWorld world;
    world.engine.registerScene("Next", [](Scene& s) { s.createObject("Fresh"); });
    GameObject& keeper = world.scene().createObject("Keeper");
    world.scene().createObject("Child", &keeper);
    world.scene().createObject("Gone");
    // Only the parent is named here; its child has to come along with it, while "Gone", which has
    // no parent, stays behind.
    world.engine.keepAcrossScenes(keeper);
    ASSERT_TRUE(world.engine.loadScene("Next"));
    world.frames(1);
    // The scene is asked for again after the change, because the current one is no longer the
    // scene in which the objects were made.
    EXPECT_EQ(world.scene().name(), "Next");
    EXPECT_NE(world.scene().find("Keeper"), nullptr);
    EXPECT_NE(world.scene().find("Child"), nullptr);
    EXPECT_NE(world.scene().find("Fresh"), nullptr);
    EXPECT_EQ(world.scene().find("Gone"), nullptr);
}

TEST(Objects, UnknownScenesAreRefusedWithALogLine) {
    TestWorld world;
    Log::setEcho(false);
    Log::Capture log;
    EXPECT_FALSE(world.engine.loadScene("Nowhere"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scene \"Nowhere\" does not exist; not loaded"));
    // Running a frame after the refusal shows that no load was left waiting to happen later.
    world.frames(1);
    EXPECT_EQ(world.scene().name(), "Test");
    Log::setEcho(true);
}

TEST(Objects, BackgroundLoadsFinishAfterTheirDelay) {
    TestWorld world;
    world.engine.registerScene("Next", [](Scene&) {});
    world.platform.dt = 0.1;
    world.engine.loadSceneInBackground("Next");  // default delay 0.5 s
    // At 0.1 s a frame, four frames make 0.4 s, still short of the 0.5 s delay; the fifth frame
    // reaches it and the scene changes.
    world.frames(4);
    EXPECT_EQ(world.scene().name(), "Test");
    world.frames(1);
    EXPECT_EQ(world.scene().name(), "Next");
}
