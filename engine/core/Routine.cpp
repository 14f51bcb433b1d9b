/*
 * Passes control along a chain of nested routines and hands their waits to the scheduler. Awaiting
 * a routine jumps straight into the child, and the child's end jumps back to its parent, so the
 * scheduler only ever resumes the innermost one.
 */
#include "engine/core/Routine.hpp"

#include "engine/core/RoutineScheduler.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
    // A root routine has no continuation; the no-op handle then returns control to the caller of
    // resume().
    if (auto next = h.promise().continuation) return next;
    return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    // Set before the child runs, because its own waits find the scheduler through this entry.
    child.promise().entry = parent.promise().entry;
    child.promise().continuation = parent;
    return child;
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry* e = h.promise().entry;
    e->scheduler->suspend(*e, h, WaitKind::Seconds, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry* e = h.promise().entry;
    e->scheduler->suspend(*e, h, WaitKind::NextFrame, 0);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry* e = h.promise().entry;
    e->scheduler->suspend(*e, h, WaitKind::EndOfFrame, 0);
}

}  // namespace engine
