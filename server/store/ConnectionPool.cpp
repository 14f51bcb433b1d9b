/*
 * Lends each connection to one borrower at a time: a lease waits for its turn, takes a connection
 * out under the mutex and returns it when destroyed, also when the borrower throws.
 */
#include "server/store/ConnectionPool.hpp"

namespace zorvik::scores {

ConnectionPool::ConnectionPool(Open open, std::size_t size) : turns_(size) {
    for (std::size_t i = 0; i < size; ++i) idle_.push_back(open());
}

ConnectionPool::Lease::Lease(ConnectionPool& owner) : pool(owner) {
    pool.turns_.acquire();
    std::lock_guard lock(pool.mutex_);
    connection = std::move(pool.idle_.back());
    pool.idle_.pop_back();
}

ConnectionPool::Lease::~Lease() {
    {
        std::lock_guard lock(pool.mutex_);
        pool.idle_.push_back(std::move(connection));
    }
    // The turn is released after the connection is back, or the next thread could find idle_
    // empty.
    pool.turns_.release();
}

}  // namespace zorvik::scores
