#pragma once
// The tables, for each engine. Names sort and compare by their bytes on both (PostgreSQL's "C"
// collation is SQLite's default), so both give the same ranks.
#include "server/store/PlayerStore.hpp"

namespace zorvik::scores {

const char* schemaOf(Engine engine);

}  // namespace zorvik::scores
