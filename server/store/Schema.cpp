#include "server/store/Schema.hpp"

#include <array>

namespace zorvik::scores {
namespace {

// SQLite, unlike PostgreSQL, lets NULL into a text primary key, so here the keys must say NOT NULL
// themselves.
constexpr const char* kSqlite = R"(
CREATE TABLE IF NOT EXISTS players (
    device_id TEXT PRIMARY KEY NOT NULL,
    name TEXT UNIQUE,
    best_score INTEGER NOT NULL DEFAULT 0 CHECK (best_score BETWEEN 0 AND 250000)
);
CREATE INDEX IF NOT EXISTS players_by_rank ON players (best_score DESC, name) WHERE name IS NOT NULL;
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);
)";

// The key under which names collide and the operator's ban came later: databases made before
// them get the columns.
constexpr std::array kSqliteLaterColumns = {"ALTER TABLE players ADD COLUMN name_key TEXT",
                                            "ALTER TABLE players ADD COLUMN banned INTEGER NOT NULL DEFAULT 0"};

// Several servers may start at once against one database: the lock keeps their set-ups apart.
constexpr const char* kPostgres = R"(
BEGIN;
SELECT pg_advisory_xact_lock(7306519);
CREATE TABLE IF NOT EXISTS players (
    device_id TEXT PRIMARY KEY,
    name TEXT COLLATE "C" UNIQUE,
    best_score INTEGER NOT NULL DEFAULT 0 CHECK (best_score BETWEEN 0 AND 250000)
);
CREATE INDEX IF NOT EXISTS players_by_rank ON players (best_score DESC, name) WHERE name IS NOT NULL;
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
ALTER TABLE players ADD COLUMN IF NOT EXISTS name_key TEXT COLLATE "C";
ALTER TABLE players ADD COLUMN IF NOT EXISTS banned INTEGER NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS players_by_key ON players (name_key);
COMMIT;
)";

}  // namespace

void createSchema(Connection& connection, Engine engine) {
    if (engine == Engine::Postgres) return connection.runScript(kPostgres);
    connection.runScript(kSqlite);
    // SQLite cannot add a column only when it is missing: a database that has it refuses.
    for (const char* column : kSqliteLaterColumns) {
        try {
            connection.runScript(column);
        } catch (const StoreError&) {
        }
    }
    connection.runScript("CREATE UNIQUE INDEX IF NOT EXISTS players_by_key ON players (name_key)");
}

}  // namespace zorvik::scores
