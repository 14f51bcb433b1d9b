#pragma once
// A connection to the embedded store: one SQLite file in WAL mode with synchronous FULL, so an
// answered write survives a power cut and readers never wait for the writer. SQLite lets one
// writer in at a time and makes the others sleep and poll, which is unfair under load: the
// connections of one process share a queue of writers, so they never wait on each other inside
// SQLite; only another process's write makes a writer wait there, up to the busy time-out.
#include <memory>
#include <string>
#include <unordered_map>

#include "server/store/Connection.hpp"
#include "server/store/FairTurns.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace zorvik::scores {

class SqliteConnection : public Connection {
public:
    // How long a writer waits for another process's write before the request fails.
    static constexpr int kDefaultBusyTimeoutMs = 10000;

    // `writers` is shared by every connection this process opens on the file.
    SqliteConnection(const std::string& path, std::shared_ptr<FairTurns> writers,
                     int busyTimeoutMs = kDefaultBusyTimeoutMs);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::int64_t run(const char* sql, std::initializer_list<SqlValue> params, const RowHandler& onRow) override;
    void runScript(const char* sql) override;
    void backupTo(const std::string& path) override;

private:
    sqlite3_stmt* prepared(const char* sql);
    [[noreturn]] void fail(int code, const char* what);

    std::shared_ptr<FairTurns> writers_;
    sqlite3* db_ = nullptr;
    // Statements are few and run often: each is compiled once per connection.
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace zorvik::scores
