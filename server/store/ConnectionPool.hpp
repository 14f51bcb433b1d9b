#pragma once
// A fixed set of connections shared by the request threads; a thread borrows one per operation,
// and threads waiting for one are served in the order they asked.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/store/Connection.hpp"
#include "server/store/FairTurns.hpp"

namespace zorvik::scores {

class ConnectionPool {
public:
    using Open = std::function<std::unique_ptr<Connection>()>;

    // Opens `size` connections at once, so a bad database is refused at start.
    ConnectionPool(Open open, std::size_t size);

    // Told the cause of every failed operation (a taken name is no failure).
    using ErrorReport = std::function<void(std::string_view cause)>;
    void setErrorReport(ErrorReport report) { report_ = std::move(report); }

    template <class Use>
    auto with(Use&& use) {
        try {
            Lease lease(*this);
            return use(*lease.connection);
        } catch (const UniqueViolation&) {
            throw;
        } catch (const StoreError& error) {
            if (report_) report_(error.what());
            throw;
        }
    }

private:
    struct Lease {
        explicit Lease(ConnectionPool& pool);
        ~Lease();
        ConnectionPool& pool;
        std::unique_ptr<Connection> connection;
    };

    FairTurns turns_;
    std::mutex mutex_;  // guards idle_; a thread holding a turn always finds a connection there
    std::vector<std::unique_ptr<Connection>> idle_;
    ErrorReport report_;
};

}  // namespace zorvik::scores
