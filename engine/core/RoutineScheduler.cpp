/*
 * Steps routines through the frame: start runs one up to its first wait, suspend records what it
 * waits for, and a later pass resumes it once it is due. The clock has to be set before the passes
 * of a frame, since due times and due frames are measured against it. Stopping only marks an entry
 * and frees its coroutine when that is possible; the entry itself leaves the list in collect,
 * after a pass, so indices hold while routines run.
 */
#include "engine/core/RoutineScheduler.hpp"

#include <algorithm>

namespace engine {
namespace {

// Waits are compared with a small tolerance so that sums of fixed steps meet round waits exactly.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine) {
    if (routine.done()) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->scheduler = this;
    entry->owner = &owner;
    entry->id = RoutineId{nextId_++};
    entry->root = std::move(routine);
    // The awaiters reach the scheduler through this pointer, so it must be set before the first
    // resume.
    entry->root.handle().promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    // The routine may start others and make entries_ grow; `e` stays valid because each entry has
    // its own heap allocation.
    resume(e, e.root.handle());
    return e.stopped ? RoutineId{} : e.id;
}

void RoutineScheduler::resume(RoutineEntry& entry, coro::coroutine_handle<> h) {
    entry.wait = WaitKind::None;
    entry.running = true;
    h.resume();
    entry.running = false;
    if (entry.root.done() || entry.stopped) {
        // The coroutine is destroyed only here, after it has handed control back; destroying it
        // while it runs would pull its frame from under it.
        entry.stopped = true;
        entry.root = Routine{};
    }
}

void RoutineScheduler::suspend(RoutineEntry& entry, coro::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    entry.leaf = leaf;
    entry.wait = kind;
    entry.resumeAt = time_ + seconds;
    bool inEndPhase = phase_ == Phase::EndOfFrame;
    // In frame 10, a wait for the end of the frame made during updates is due in frame 10, but one
    // made in the end phase is due in frame 11, as is a wait for seconds or the next frame.
    entry.dueFrame = (kind == WaitKind::EndOfFrame && !inEndPhase) ? frame_ : frame_ + 1;
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) stopEntry(*e);
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) stopEntry(*e);
}

void RoutineScheduler::stopEntry(RoutineEntry& e) {
    if (e.stopped) return;
    e.stopped = true;
    // A routine that stops itself ends at its next wait, when it is no longer running.
    if (!e.running) e.root = Routine{};
}

std::size_t RoutineScheduler::count() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::isDue(const RoutineEntry& e) const {
    if (e.stopped || e.running || frame_ < e.dueFrame) return false;
    switch (e.wait) {
        // Wait(0.1f) is about 0.1000000015 as a double, so ten steps of 0.01 fall just short of it
        // and still count as enough.
        case WaitKind::Seconds: return phase_ == Phase::Update && time_ + kTimeTolerance >= e.resumeAt;
        case WaitKind::NextFrame: return phase_ == Phase::Update;
        case WaitKind::EndOfFrame: return phase_ == Phase::EndOfFrame;
        case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::resumePhase(Phase phase) {
    phase_ = phase;
    // Routines started during this pass are not in its range; they ran when they started.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (isDue(e)) resume(e, e.leaf);
    }
    phase_ = Phase::Other;
    collect();
}

void RoutineScheduler::resumeDue() { resumePhase(Phase::Update); }
void RoutineScheduler::resumeEndOfFrame() { resumePhase(Phase::EndOfFrame); }

void RoutineScheduler::collect() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->stopped && !e->running; }),
                   entries_.end());
}

}  // namespace engine
