// Routines: waits measured in game time, nesting, stopping, ownership.
#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using enginetest::TestWorld;

namespace {

// Records the frame in which each step of a routine ran.
struct Stepper : BehaviourOf<Stepper> {
    // Holds one entry from the start of the routine and one after each wait, so a finished run has
    // repeats + 1 entries.
    std::vector<std::uint64_t> steps;
    float wait = 0;
    int repeats = 1;
    void start() override { startRoutine(Run()); }
    // wait and repeats are read from the object while the routine runs; they are not copied when
    // it starts.
    Routine Run() {
        steps.push_back(Time::frameCount());
        for (int i = 0; i < repeats; ++i) {
            co_await Wait{wait};
            steps.push_back(Time::frameCount());
        }
    }
};

// The fields are set after addComponent, which is early enough because start() launches the
// routine only in the first frame.
Stepper& addStepper(Scene& s, float wait, int repeats = 1) {
    auto& st = s.createObject("S").addComponent<Stepper>();
    st.wait = wait;
    st.repeats = repeats;
    return st;
}

}  // namespace

TEST(Routine, WaitsResumeInTheFirstFrameInWhichEnoughGameTimeHasPassed) {
    struct Case {
        float wait;
        double dt;
        std::vector<std::uint64_t> frames;
    };
    // Time counts from the frame in which the wait began: 1 s at 0.25 s a frame takes four more
    // frames, from 1 to 5. The exact fits are the delicate rows. 0.1f is slightly larger than the
    // double 0.1, so a strict comparison in double would resume one frame late.
    const Case cases[] = {
        {0.0f, 0.1, {1, 2}},       // a zero wait still lasts until the next frame
        {0.01f, 0.1, {1, 2}},      // shorter than a frame: the next frame
        {0.1f, 0.1, {1, 2}},       // exactly one frame
        {0.15f, 0.1, {1, 3}},      // 0.2 s have passed in frame 3
        {0.15f, 1.0 / 60, {1, 10}},  // nine frames of 1/60 s make 0.15 s
        {1.0f, 0.25, {1, 5}},
    };
    for (const Case& c : cases) {
        Stepper* st = nullptr;
        // The pointer leads into this world's scene, so it may be used only while this iteration's
        // world exists.
        TestWorld world([&](Scene& s) { st = &addStepper(s, c.wait); });
        world.platform.dt = c.dt;
        // The longest case ends in frame 10, so the remaining frames would reveal a step too many.
        world.frames(20);
        EXPECT_EQ(st->steps, c.frames) << "wait " << c.wait << " dt " << c.dt;
    }
}

TEST(Routine, AwaitingAnotherRoutineRunsItInsideAndResumesAtItsEnd) {
    struct Nested : BehaviourOf<Nested> {
        std::vector<std::string> log;
        void start() override { startRoutine(Outer()); }
        Routine Inner() {
            log.push_back("inner-1@" + std::to_string(Time::frameCount()));
            co_await NextFrame();
            log.push_back("inner-2@" + std::to_string(Time::frameCount()));
        }
        Routine Outer() {
            log.push_back("outer-1@" + std::to_string(Time::frameCount()));
            // Inner starts in the same frame, and Outer goes on in the frame in which Inner ends.
            // Neither the call nor the return costs a frame, so the log has two entries for frame
            // 1 and two for frame 2.
            co_await Inner();
            log.push_back("outer-2@" + std::to_string(Time::frameCount()));
        }
    };
    Nested* n = nullptr;
    TestWorld world([&](Scene& s) { n = &s.createObject("N").addComponent<Nested>(); });
    world.frames(3);
    EXPECT_EQ(n->log, (std::vector<std::string>{"outer-1@1", "inner-1@1", "inner-2@2", "outer-2@2"}));
}

TEST(Routine, StoppedByDeactivationDisablingOrStopAndNeverResumedAgain) {
    enum class How { DeactivateObject, DisableBehaviour, StopAll, StopById };
    for (How how : {How::DeactivateObject, How::DisableBehaviour, How::StopAll, How::StopById}) {
        struct Ticker : BehaviourOf<Ticker> {
            int ticks = 0;
            RoutineId id;
            void start() override { id = startRoutine(Tick()); }
            Routine Tick() {
                // The loop has no end of its own, so the routine can finish only through one of
                // the four ways of stopping it.
                for (;;) {
                    co_await NextFrame();
                    ++ticks;
                }
            }
            using Behaviour::stopAllRoutines;
            using Behaviour::stopRoutine;
        };
        Ticker* t = nullptr;
        TestWorld world([&](Scene& s) { t = &s.createObject("T").addComponent<Ticker>(); });
        world.frames(3);
        // Frame 1 runs start() up to the first wait, so the ticks fall in frames 2 and 3. Without
        // ticks before the stop, the unchanged count afterwards would prove nothing.
        ASSERT_EQ(t->ticks, 2);
        switch (how) {
            case How::DeactivateObject: t->gameObject().setActive(false); break;
            case How::DisableBehaviour: t->setEnabled(false); break;
            // Callable from the test because Ticker's using-declarations make the inherited stop
            // methods public.
            case How::StopAll: t->stopAllRoutines(); break;
            case How::StopById: t->stopRoutine(t->id); break;
        }
        world.frames(3);
        EXPECT_EQ(t->ticks, 2) << int(how);
        // A routine left suspended for good would also stop ticking. The count shows that it has
        // been removed as well.
        EXPECT_EQ(world.engine.routines().count(), 0u) << int(how);
    }
}

TEST(Routine, DiesWithItsObject) {
    struct Forever : BehaviourOf<Forever> {
        void start() override { startRoutine(Loop()); }
        Routine Loop() {
            for (;;) co_await Wait{0.05f};
        }
    };
    GameObject* o = nullptr;
    TestWorld world([&](Scene& s) {
        o = &s.createObject("F");
        o->addComponent<Forever>();
    });
    world.frames(2);
    // Confirms that the routine is alive first, so the later 0 can be put down to the destroyed
    // object.
    EXPECT_EQ(world.engine.routines().count(), 1u);
    world.scene().destroy(*o);
    // The count is read after a full frame, so the test does not require the routine to be gone as
    // soon as destroy() returns.
    world.frames(1);
    EXPECT_EQ(world.engine.routines().count(), 0u);
}

TEST(Routine, ARoutineThatStopsItselfEndsAtItsNextWait) {
    struct SelfStop : BehaviourOf<SelfStop> {
        int after = 0;
        void start() override { startRoutine(Run()); }
        Routine Run() {
            // The routine is running when it makes this call, and a coroutine may be destroyed
            // only while it is suspended. The stop therefore has to wait for the next co_await,
            // which leaves after at 1.
            stopAllRoutines();
            ++after;  // runs: the stop takes effect at the wait
            co_await NextFrame();
            ++after;
        }
    };
    SelfStop* s = nullptr;
    TestWorld world([&](Scene& sc) { s = &sc.createObject("S").addComponent<SelfStop>(); });
    world.frames(3);
    EXPECT_EQ(s->after, 1);
}

TEST(Routine, ARoutineStartedByTheCreationCallRunsButNotOneOfAnInactiveObject) {
    struct EarlyStarter : BehaviourOf<EarlyStarter> {
        int steps = 0;
        // Starts from awake() rather than start(), so on an active object the first step is taken
        // inside addComponent, before any frame.
        void awake() override { startRoutine(Count()); }
        Routine Count() {
            for (;;) {
                ++steps;
                co_await NextFrame();
            }
        }
    };
    EarlyStarter* live = nullptr;
    TestWorld world([&](Scene& s) { live = &s.createObject("Live").addComponent<EarlyStarter>(); });
    world.frames(2);
    EXPECT_EQ(live->steps, 3);  // at creation, then in each of the two frames
    GameObject& hidden = world.scene().createObject("Hidden");
    // This has to come before addComponent. On an active object the creation call would follow at
    // once and start the routine.
    hidden.setActive(false);
    auto& idle = hidden.addComponent<EarlyStarter>();
    world.frames(1);
    EXPECT_EQ(idle.steps, 0);  // no creation call yet, no routine
}
