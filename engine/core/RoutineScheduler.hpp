#pragma once
// Keeps every running routine with what it waits for, and resumes them at their points of the frame.
#include <memory>
#include <vector>

#include "engine/core/Routine.hpp"

namespace engine {

class Behaviour;
class RoutineScheduler;

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    RoutineId id;
    Routine root;
    coro::coroutine_handle<> leaf;  // the innermost routine, suspended at its wait
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;           // game time, for Seconds
    std::uint64_t dueFrame = 0;    // the first frame in which it may resume
    bool running = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineId start(Behaviour& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);
    std::size_t count() const;

    // The frame loop's clock: game time and frame number, sampled once per frame.
    void setClock(double time, std::uint64_t frame) { time_ = time; frame_ = frame; }
    double time() const { return time_; }
    std::uint64_t frame() const { return frame_; }

    // Resumes routines whose wait for seconds or for the next frame is over.
    void resumeDue();
    // Resumes routines waiting for the end of this frame.
    void resumeEndOfFrame();

    // Called by the awaiters.
    void suspend(RoutineEntry& entry, coro::coroutine_handle<> leaf, WaitKind kind, double seconds);

private:
    enum class Phase { Other, Update, EndOfFrame };
    bool isDue(const RoutineEntry& e) const;
    void resumePhase(Phase phase);
    void resume(RoutineEntry& entry, coro::coroutine_handle<> h);
    void stopEntry(RoutineEntry& e);
    void collect();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::uint64_t nextId_ = 1;
    double time_ = 0;
    std::uint64_t frame_ = 0;
    Phase phase_ = Phase::Other;
};

}  // namespace engine
