#pragma once
// A real PostgreSQL for the server tests: a cluster made with initdb in a temporary folder,
// listening on a free loopback port and on a socket in that folder, started on first use and
// stopped when the test program ends. initdb and postgres refuse root, so as root they run as
// "nobody", which then owns the folder.
#include <string>

namespace zorvik::scores::testing {

class PostgresCluster {
public:
    static PostgresCluster& shared();

    // A URL to a new, empty database of its own.
    std::string freshDatabaseUrl();

    ~PostgresCluster();

private:
    PostgresCluster();

    std::string folder_;
    std::string dataDir_;
    std::string binDir_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
};

}  // namespace zorvik::scores::testing
