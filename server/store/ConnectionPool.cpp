#include "server/store/ConnectionPool.hpp"

namespace zorvik::scores {

ConnectionPool::ConnectionPool(Open open, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) idle_.push_back(open());
}

ConnectionPool::Lease::Lease(ConnectionPool& owner) : pool(owner) {
    std::unique_lock lock(pool.mutex_);
    pool.returned_.wait(lock, [&] { return !pool.idle_.empty(); });
    connection = std::move(pool.idle_.back());
    pool.idle_.pop_back();
}

ConnectionPool::Lease::~Lease() {
    {
        std::lock_guard lock(pool.mutex_);
        pool.idle_.push_back(std::move(connection));
    }
    pool.returned_.notify_one();
}

}  // namespace zorvik::scores
