// The frame order and the lifecycle of behaviours, checked with a behaviour that records its calls.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Runs small scenes frame by frame and compares the exact sequence of calls their behaviours
// received with the one expected. The recording behaviours hold a pointer to a vector owned by the
// test and append to it, so calls from several objects land in one shared order. The vector is
// declared before the TestWorld, so the pointer stays valid while the behaviours exist. A typical
// test builds its scene in the TestWorld's callback, clears the list to drop the creation calls,
// changes objects or sets platform events, runs some frames and compares.
struct Recorder : BehaviourOf<Recorder> {
    std::vector<std::string>* calls = nullptr;
    std::string label = "r";
    // The pointer is used without a null check, so it must be set before the first call arrives.
    // Setting it right after addComponent is early enough in a scene builder, because awake waits
    // until the scene is built.
    void note(const std::string& what) const { calls->push_back(label + ":" + what); }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onAppPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onAppQuit() override { note("quit"); }
};

struct RoutineProbe : BehaviourOf<RoutineProbe> {
    std::vector<std::string>* calls = nullptr;
    void start() override { startRoutine(Steps()); }
    void update() override { calls->push_back("update"); }
    void lateUpdate() override { calls->push_back("late"); }
    // The body runs at once up to its first co_await, so "routine-first" is noted inside start,
    // before that frame's update. Each co_await then gives control back until the engine reaches
    // the point waited for.
    Routine Steps() {
        calls->push_back("routine-first");
        co_await NextFrame();
        calls->push_back("routine-next");
        co_await EndOfFrame();
        calls->push_back("routine-end-of-frame");
    }
};

// A recorder whose after-update call has its place in the order.
struct Ordered : BehaviourOf<Ordered> {
    std::vector<std::string>* calls = nullptr;
    std::string label;
    int order = 0;
    GameObject* switchOff = nullptr;  // deactivated in this one's after-update call
    void lateUpdate() override {
        calls->push_back(label);
        if (switchOff) switchOff->setActive(false);
    }
    // Lower numbers are called first, and equal numbers keep the order in which the objects were
    // created.
    int lateUpdateOrder() const override { return order; }
};

}  // namespace

TEST(Lifecycle, AfterUpdatesRunByTheirOrderThenInCreationOrderWhateverOrderObjectsWereMadeIn) {
    std::vector<std::string> calls;
    GameObject* last = nullptr;
    TestWorld world([&](Scene& s) {
        // Mixed on purpose, so that creation order alone gives the wrong result. Sorted, they are
        // the two with 0, then lock 1, camera 2, the two with 3, and mark 4; in a tie the one made
        // earlier goes first, as plain does before plain2.
        const std::pair<const char*, int> made[] = {{"mark", 4}, {"offsets", 3}, {"plain", 0}, {"camera", 2},
                                                    {"lock", 1},  {"offsets2", 3}, {"plain2", 0}};
        for (auto [label, order] : made) {
            auto& o = s.createObject(label).addComponent<Ordered>();
            o.calls = &calls, o.label = label, o.order = order;
        }
        last = &s.createObject("late-comer");
        auto& o = last->addComponent<Ordered>();
        o.calls = &calls, o.label = "late-comer", o.order = 4;
        // The lock has order 1 and the late-comer order 4, so it is switched off before its turn
        // in the same frame and must be missing from the list below.
        s.find("lock")->getComponent<Ordered>()->switchOff = last;
    });
    world.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "plain2", "lock", "camera", "offsets", "offsets2", "mark"}))
        << "one switched off by an earlier after-update call is not called";
}

// The scene keeps its lists of behaviours to start, update and call after updates from frame to
// frame: they follow objects that come, components removed, and behaviours that have only some
// of the calls.
TEST(Lifecycle, TheFrameCallsFollowObjectsThatComeAndComponentsThatGo) {
    struct StartOnly : BehaviourOf<StartOnly> {
        std::vector<std::string>* calls = nullptr;
        void start() override { calls->push_back("start-only"); }
    };
    struct UpdateOnly : BehaviourOf<UpdateOnly> {
        std::vector<std::string>* calls = nullptr;
        void update() override { calls->push_back("update-only"); }
    };
    std::vector<std::string> calls;
    auto ordered = [&](Scene& s, const char* label, int order) -> Ordered& {
        auto& o = s.createObject(label).addComponent<Ordered>();
        o.calls = &calls, o.label = label, o.order = order;
        return o;
    };
    Ordered* second = nullptr;
    TestWorld world([&](Scene& s) {
        ordered(s, "first", 2);
        second = &ordered(s, "second", 1);
        s.createObject("starts").addComponent<StartOnly>().calls = &calls;
        s.createObject("updates").addComponent<UpdateOnly>().calls = &calls;
    });
    world.frames(1);
    // Start calls come first, then updates, then the after-update calls by their order: second has
    // 1 and first has 2, so second is called ahead of the object made before it.
    EXPECT_EQ(calls, (std::vector<std::string>{"start-only", "update-only", "second", "first"}));

    calls.clear();
    ordered(world.scene(), "newcomer", 0);
    // Fetched before the removal, because the component must not be used to reach its object once
    // it has been let go.
    GameObject& owner = second->gameObject();
    owner.removeComponent(*second);
    world.frames(1);
    // The start-only behaviour is silent now, as start runs once. The newcomer has order 0 and so
    // is called before first, which has 2, although it was made last.
    EXPECT_EQ(calls, (std::vector<std::string>{"update-only", "newcomer", "first"}));
    EXPECT_TRUE(owner.components().empty()) << "a removed component is let go at the end of its frame";
}

TEST(Lifecycle, SceneObjectsAwakeAfterTheSceneIsBuiltThenStartBeforeTheirFirstUpdate) {
    std::vector<std::string> calls;
    TestWorld world([&](Scene& s) {
        auto& a = s.createObject("A").addComponent<Recorder>();
        a.calls = &calls;
        a.label = "a";  // set after adding: creation must see it
        auto& b = s.createObject("B").addComponent<Recorder>();
        b.calls = &calls;
        b.label = "b";
    });
    // No frame has run yet: awake and enable come while the world is being built, one object after
    // the other, with A finished before B begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable"}));
    calls.clear();
    world.frames(1);
    // Within a frame the calls go by phase instead: every start, then every update, then every
    // late update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST(Lifecycle, RoutinesResumeAfterUpdatesAndBeforeLateUpdatesAndAtTheEndOfTheFrame) {
    std::vector<std::string> calls;
    TestWorld world([&](Scene& s) { s.createObject("P").addComponent<RoutineProbe>().calls = &calls; });
    world.frames(2);
    // The first three entries are frame one, the rest frame two. NextFrame resumes between update
    // and late update; EndOfFrame, awaited at that point, still falls in the same frame, after the
    // late update.
    EXPECT_EQ(calls, (std::vector<std::string>{"routine-first", "update", "late", "update", "routine-next", "late",
                                               "routine-end-of-frame"}));
}

// A behaviour that saves on pause must have restored first, even in its scene's first frame.
TEST(Lifecycle, AppEventsInASceneFirstFrameComeAfterTheStartCalls) {
    // The pointer to member lets one loop raise a different flag of PlatformEvents in each case,
    // through next.*c.event.
    struct Case { bool PlatformEvents::*event; const char* call; };
    for (Case c : {Case{&PlatformEvents::pause, "r:pause"}, Case{&PlatformEvents::resume, "r:resume"},
                   Case{&PlatformEvents::quit, "r:quit"}}) {
        std::vector<std::string> calls;
        TestWorld world([&](Scene& s) { s.createObject("A").addComponent<Recorder>().calls = &calls; });
        // Drops awake and enable, so that calls[0] is the first call made by the frame itself.
        calls.clear();
        world.platform.next.*c.event = true;
        world.frames(1);
        // The two entries are read by index below, so a shorter list has to stop the test here.
        ASSERT_GE(calls.size(), 2u) << c.call;
        EXPECT_EQ(calls[0], "r:start") << c.call;
        EXPECT_EQ(calls[1], c.call);
    }
}

TEST(Lifecycle, AppEventsReachEveryLiveBehaviourAndQuitStopsTheEngine) {
    std::vector<std::string> calls;
    TestWorld world([&](Scene& s) { s.createObject("A").addComponent<Recorder>().calls = &calls; });
    world.frames(1);
    calls.clear();
    world.platform.next.pause = true;
    world.frames(1);
    world.platform.next.resume = true;
    // Resume and quit are raised for the same frame, and the behaviour must hear of the resume
    // first.
    world.platform.next.quit = true;
    world.frames(1);
    std::vector<std::string> appCalls;
    // The frame calls are filtered out, so this test fixes the order of the app events among
    // themselves but not their place between updates.
    for (auto& c : calls)
        if (c != "r:update" && c != "r:late") appCalls.push_back(c);
    EXPECT_EQ(appCalls, (std::vector<std::string>{"r:pause", "r:resume", "r:quit"}));
    EXPECT_TRUE(world.engine.quitRequested());
}

TEST(Lifecycle, DeactivatingStopsUpdatesAndDisablesOnceAndReactivatingEnablesAgain) {
    std::vector<std::string> calls;
    GameObject* parent = nullptr;
    TestWorld world([&](Scene& s) {
        parent = &s.createObject("Parent");
        s.createObject("Child", parent).addComponent<Recorder>().calls = &calls;
    });
    world.frames(1);
    calls.clear();
    // Only the parent is switched off, yet the child's recorder must be disabled. Running two
    // frames shows that the disable comes once and that no update follows it.
    parent->setActive(false);
    world.frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:disable"}));
    calls.clear();
    parent->setActive(true);
    world.frames(1);
    // There is no second awake or start: an object that has already started is only enabled again.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:enable", "r:update", "r:late"}));
}

TEST(Lifecycle, ObjectsOnInactiveParentsAwakeOnlyWhenFirstActivated) {
    std::vector<std::string> calls;
    GameObject* hidden = nullptr;
    TestWorld world([&](Scene& s) {
        hidden = &s.createObject("Hidden");
        // Switched off before the recorder is added, so the component is on an inactive object
        // from the beginning and its awake is held back.
        hidden->setActive(false);
        hidden->addComponent<Recorder>().calls = &calls;
    });
    world.frames(1);
    EXPECT_TRUE(calls.empty());
    hidden->setActive(true);
    world.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update", "r:late"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> calls;
    GameObject* victim = nullptr;
    struct Killer : BehaviourOf<Killer> {
        GameObject* victim = nullptr;
        void update() override {
            // The exchange empties the field before destroy is called, so the next update does not
            // destroy the same object again.
            if (victim) destroy(*std::exchange(victim, nullptr));
        }
    };
    TestWorld world([&](Scene& s) {
        s.createObject("K").addComponent<Killer>();
        // Made after K, so K's update runs first; the victim's own update would follow in that
        // frame if destroying did not disable it at once.
        victim = &s.createObject("Victim");
        victim->addComponent<Recorder>().calls = &calls;
    });
    world.frames(1);
    calls.clear();
    // The reference turns false once its object is gone, while the plain pointer would still hold
    // the old address and could not be asked.
    ObjectRef ref(victim);
    world.scene().find("K")->getComponent<Killer>()->victim = victim;
    world.frames(1);
    // Disabled at once (no update after the destroy), destroyed at the end of the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:disable", "r:destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.scene().find("Victim"), nullptr);
}
