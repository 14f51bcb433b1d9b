#pragma once
// The tables, for each engine. Names sort and compare by their bytes on both (PostgreSQL's "C"
// collation is SQLite's default), so both give the same ranks.
#include "server/store/Connection.hpp"
#include "server/store/PlayerStore.hpp"

namespace zorvik::scores {

// Creates what is missing of the tables and indexes.
void createSchema(Connection& connection, Engine engine);

}  // namespace zorvik::scores
