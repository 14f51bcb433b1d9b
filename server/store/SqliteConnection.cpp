/*
 * Runs SQL on one SQLite handle, taking a turn in the queue of writers it shares before anything
 * that may write. Statements are compiled on first use and kept in a map; run binds the
 * parameters, steps through the rows and leaves the statement reset for the next call. Scripts go
 * through sqlite3_exec instead and are not kept. Failures surface as StoreError, or as
 * UniqueViolation when run breaks a unique or primary key.
 */
#include "server/store/SqliteConnection.hpp"

#include <sqlite3.h>

namespace zorvik::scores {
namespace {

class SqliteRow : public Row {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : statement_(statement) {}
    // The text is fetched before its length: sqlite3_column_text may convert the value, say the
    // integer 42 to "42", and sqlite3_column_bytes then counts the converted bytes. The view lasts
    // only until the statement steps on or is reset.
    std::optional<std::string_view> text(int column) const override {
        const unsigned char* value = sqlite3_column_text(statement_, column);
        if (!value) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(value),
                                static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }

private:
    sqlite3_stmt* statement_;
};

// Resets the statement however the run ends, so it can be used again.
struct ResetAfter {
    sqlite3_stmt* statement;
    ~ResetAfter() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, std::shared_ptr<FairTurns> writers, int busyTimeoutMs)
    : writers_(std::move(writers)) {
    // NOMUTEX leaves out SQLite's lock on the handle, so only one thread at a time may use this
    // connection.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) fail(code, ("cannot open " + path).c_str());
    // Without extended codes a duplicate would come back as plain SQLITE_CONSTRAINT, and fail
    // could not recognise it as a unique violation.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    runScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
    // ones.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::fail(int code, const char* what) {
    const std::string message = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) throw UniqueViolation(message);
    throw StoreError(message);
}

sqlite3_stmt* SqliteConnection::prepared(const char* sql) {
    // The map compares the pointer, not the characters. Each statement must therefore be a string
    // that stays unchanged at its address while the connection lives, such as a literal; a reused
    // buffer would find the statement compiled for its earlier text.
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) fail(code, "cannot prepare a statement");
    statements_.emplace(sql, statement);
    return statement;
}

std::int64_t SqliteConnection::run(const char* sql, std::initializer_list<SqlValue> params,
                                   const RowHandler& onRow) {
    sqlite3_stmt* statement = prepared(sql);
    ResetAfter reset{statement};
    int index = 1;
    for (const SqlValue& param : params) {
        int code = SQLITE_OK;
        // SQLITE_STATIC makes SQLite read the caller's bytes without copying them. They have to
        // outlive the run, and ResetAfter drops the bindings before run returns.
        if (const auto* text = std::get_if<std::string_view>(&param))
            code = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        else
            code = sqlite3_bind_int64(statement, index, std::get<std::int64_t>(param));
        if (code != SQLITE_OK) fail(code, "cannot bind a parameter");
        ++index;
    }
    // Every write is one statement in its own transaction, which takes the write lock as it
    // starts: no read lock is ever upgraded, so writers cannot deadlock into SQLITE_BUSY.
    const bool writes = !sqlite3_stmt_readonly(statement);
    std::optional<FairTurns::Held> turn;
    // Readers skip the queue; a writer keeps its turn through every step and until the count of
    // changed rows is read.
    if (writes) turn.emplace(*writers_);
    const SqliteRow row(statement);
    for (;;) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) break;
        if (code != SQLITE_ROW) fail(code, "statement failed");
        if (onRow && !onRow(row)) return 0;
    }
    return writes ? sqlite3_changes64(db_) : 0;
}

void SqliteConnection::runScript(const char* sql) {
    const FairTurns::Held turn(*writers_);
    char* error = nullptr;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        // The message is copied before its buffer is freed. Every failure here is a plain
        // StoreError, a unique violation included.
        const std::string message = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        throw StoreError("schema: " + message);
    }
}

// SQLite's online backup: a consistent copy page by page, safe while the server writes (copying
// the file of a database in WAL mode is not).
void SqliteConnection::backupTo(const std::string& path) {
    sqlite3* target = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
        if (backup) {
            // The -1 copies all remaining pages in one step. Its result is not looked at here
            // because the backup calls leave their error on the target handle, where
            // sqlite3_errcode finds it, also when the init returned null.
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        code = sqlite3_errcode(target);
    }
    // The message belongs to the target handle, so it is copied before the close.
    const std::string message = target ? sqlite3_errmsg(target) : sqlite3_errstr(code);
    sqlite3_close(target);
    if (code != SQLITE_OK) throw StoreError("backup to " + path + ": " + message);
}

}  // namespace zorvik::scores
