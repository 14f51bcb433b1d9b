/*
 * Runs SQL on one libpq connection and turns its results into rows, counts or exceptions. Both run
 * and runScript first check that the connection is open, and any failed statement ends in fail,
 * which picks the exception type. In run the parameters become texts, the statement executes, and
 * each result row is lent to the caller's handler through a PostgresRow. The whole result is in
 * memory before the first row is handed over, so a handler that stops early saves only its own
 * work.
 */
#include "server/store/PostgresConnection.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <libpq-fe.h>

namespace zorvik::scores {
namespace {

constexpr const char* kUniqueViolation = "23505";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

class PostgresRow : public Row {
public:
    PostgresRow(const PGresult* result, int row) : result_(result), row_(row) {}
    // The view points into the PGresult, which run frees when it returns, so a handler must copy
    // what it keeps. NULL is tested first because PQgetvalue gives an empty string for it too.
    std::optional<std::string_view> text(int column) const override {
        if (PQgetisnull(result_, row_, column)) return std::nullopt;
        return std::string_view(PQgetvalue(result_, row_, column),
                                static_cast<std::size_t>(PQgetlength(result_, row_, column)));
    }

private:
    const PGresult* result_;
    int row_;
};

std::string firstLine(const char* message) {
    std::string text = message ? message : "";
    if (const auto end = text.find('\n'); end != std::string::npos) text.resize(end);
    return text;
}

// Needs the SQLSTATE to tell a unique violation, which callers can catch by its own type, from
// other errors. Without a result the connection's message is used, as it is when the result's own
// is empty.
[[noreturn]] void fail(const PGresult* result, pg_conn* conn) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string message = firstLine(result ? PQresultErrorMessage(result) : PQerrorMessage(conn));
    if (state && std::strcmp(state, kUniqueViolation) == 0) throw UniqueViolation(message);
    throw StoreError(message.empty() ? firstLine(PQerrorMessage(conn)) : message);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
        const std::string message = firstLine(PQerrorMessage(conn_));
        // A constructor that throws never has its destructor run, so the connection is closed
        // here, after its message has been copied.
        PQfinish(conn_);
        throw StoreError("cannot connect to the database: " + message);
    }
}

PostgresConnection::~PostgresConnection() { PQfinish(conn_); }

// PQstatus reports only what libpq already knows and asks the server nothing, so a dropped
// connection can still pass here; run covers that case with its second attempt.
void PostgresConnection::reconnectIfLost() {
    if (PQstatus(conn_) == CONNECTION_OK) return;
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK) throw StoreError("database lost: " + firstLine(PQerrorMessage(conn_)));
}

std::int64_t PostgresConnection::run(const char* sql, std::initializer_list<SqlValue> params,
                                     const RowHandler& onRow) {
    reconnectIfLost();
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<std::string> texts;
    // The reserve keeps the strings in place: growing the vector would move them, and the pointers
    // already in values to short strings would dangle.
    texts.reserve(params.size());
    for (const SqlValue& param : params) {
        // Texts go as counted bytes; libpq wants them terminated, so each is copied once.
        if (const auto* text = std::get_if<std::string_view>(&param))
            texts.emplace_back(*text);
        else
            texts.push_back(std::to_string(std::get<std::int64_t>(param)));
        values.push_back(texts.back().c_str());
        lengths.push_back(static_cast<int>(texts.back().size()));
    }
    // Format 0 means text for each parameter, and the final 0 in the call asks for text results,
    // which PostgresRow reads. The number 42 thus travels as "42", its type inferred by the
    // server.
    const std::vector<int> formats(params.size(), 0);
    const auto execute = [&] {
        return Result(PQexecParams(conn_, sql, static_cast<int>(params.size()), nullptr, values.data(),
                                   lengths.data(), formats.data(), 0),
                      &PQclear);
    };
    Result result = execute();
    ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    // A connection the database dropped while idle (a restart, a proxy's time-out) is only found
    // out by using it: open it again and run the statement once more. Every statement here may
    // run twice without harm, should the connection have died after the database ran it.
    if (status == PGRES_FATAL_ERROR && PQstatus(conn_) == CONNECTION_BAD) {
        reconnectIfLost();
        result = execute();
        status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    }
    // PQcmdTuples is an empty string for commands that affect no rows, such as CREATE TABLE, and
    // atoll makes 0 of it.
    if (status == PGRES_COMMAND_OK) return std::atoll(PQcmdTuples(result.get()));
    if (status != PGRES_TUPLES_OK) fail(result.get(), conn_);
    const int rows = PQntuples(result.get());
    for (int i = 0; i < rows && onRow; ++i)
        if (!onRow(PostgresRow(result.get(), i))) break;
    return 0;
}

void PostgresConnection::runScript(const char* sql) {
    reconnectIfLost();
    Result result(PQexec(conn_, sql), &PQclear);
    // PQexec stops at the first failing command and returns the last result, so one status covers
    // the whole script.
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(result.get(), conn_);
}

void PostgresConnection::backupTo(const std::string&) {
    throw StoreError("a PostgreSQL database is backed up with pg_dump (it copies a running database consistently)");
}

}  // namespace zorvik::scores
