#pragma once
// One connection to the database, whichever engine it is. Statements are written once, with
// numbered parameters ($1, $2, ... in order of first use), and run on SQLite and PostgreSQL alike.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace zorvik::scores {

// A failed statement or a lost database.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A statement broke a uniqueness rule (a name taken by another device).
class UniqueViolation : public StoreError {
public:
    using StoreError::StoreError;
};

// A statement parameter: text or a whole number.
using SqlValue = std::variant<std::string_view, std::int64_t>;

// One result row while it is being read.
class Row {
public:
    virtual ~Row() = default;
    // The column's text, nothing for NULL.
    virtual std::optional<std::string_view> text(int column) const = 0;
    std::int64_t integer(int column) const;
};

// Called for every result row; returning false stops reading.
using RowHandler = std::function<bool(const Row&)>;

class Connection {
public:
    virtual ~Connection() = default;
    // Runs one statement in its own transaction; returns how many rows it changed.
    virtual std::int64_t run(const char* sql, std::initializer_list<SqlValue> params,
                             const RowHandler& onRow = {}) = 0;
    // Runs statements without parameters, one after another (schema set-up).
    virtual void runScript(const char* sql) = 0;
    // Copies the whole database into a new file while others go on using it.
    virtual void backupTo(const std::string& path) = 0;
};

}  // namespace zorvik::scores
