#pragma once
// A fixed set of connections shared by the request threads; a thread borrows one per operation.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/store/Connection.hpp"

namespace zorvik::scores {

class ConnectionPool {
public:
    using Open = std::function<std::unique_ptr<Connection>()>;

    // Opens `size` connections at once, so a bad database is refused at start.
    ConnectionPool(Open open, std::size_t size);

    template <class Use>
    auto with(Use&& use) {
        Lease lease(*this);
        return use(*lease.connection);
    }

private:
    struct Lease {
        explicit Lease(ConnectionPool& pool);
        ~Lease();
        ConnectionPool& pool;
        std::unique_ptr<Connection> connection;
    };

    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace zorvik::scores
