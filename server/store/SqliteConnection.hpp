#pragma once
// A connection to the embedded store: one SQLite file in WAL mode with synchronous FULL, so an
// answered write survives a power cut and readers never wait for the writer.
#include <memory>
#include <string>
#include <unordered_map>

#include "server/store/Connection.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace zorvik::scores {

class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::int64_t run(const char* sql, std::initializer_list<SqlValue> params, const RowHandler& onRow) override;
    void runScript(const char* sql) override;

private:
    sqlite3_stmt* prepared(const char* sql);
    [[noreturn]] void fail(int code, const char* what);

    sqlite3* db_ = nullptr;
    // Statements are few and run often: each is compiled once per connection.
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace zorvik::scores
