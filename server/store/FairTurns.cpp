#include "server/store/FairTurns.hpp"

namespace zorvik::scores {

void FairTurns::acquire() {
    std::unique_lock lock(mutex_);
    if (free_ > 0 && queue_.empty()) {
        --free_;
        return;
    }
    Waiter self;
    queue_.push_back(&self);
    self.woken.wait(lock, [&] { return self.granted; });
}

void FairTurns::release() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) {
        ++free_;
        return;
    }
    Waiter* next = queue_.front();
    queue_.pop_front();
    next->granted = true;
    // Still under the lock: once it sees `granted` the waiter may return and its state is gone.
    next->woken.notify_one();
}

std::size_t FairTurns::waiting() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace zorvik::scores
