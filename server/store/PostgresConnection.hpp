#pragma once
// A connection to a PostgreSQL database named by a URL; several server processes may share it.
// A connection lost between requests is opened again before the next statement.
#include <string>

#include "server/store/Connection.hpp"

struct pg_conn;

namespace zorvik::scores {

class PostgresConnection : public Connection {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    std::int64_t run(const char* sql, std::initializer_list<SqlValue> params, const RowHandler& onRow) override;
    void runScript(const char* sql) override;
    void backupTo(const std::string& path) override;

private:
    void reconnectIfLost();

    pg_conn* conn_ = nullptr;
};

}  // namespace zorvik::scores
