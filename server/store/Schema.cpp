/*
 * Holds the set-up script of each engine and picks one by the Engine value. Everything is created
 * only when missing, so a script can run at each start. The unique name may be NULL, and both
 * engines let many rows hold NULL there, so devices without a name do not collide; the rank index
 * leaves them out.
 */
#include "server/store/Schema.hpp"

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
COMMIT;
)";

}  // namespace

const char* schemaOf(Engine engine) { return engine == Engine::Sqlite ? kSqlite : kPostgres; }

}  // namespace zorvik::scores
