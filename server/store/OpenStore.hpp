#pragma once
// The store the settings name: PostgreSQL at the database URL, else the SQLite file
// "zorvik-scores.sqlite3" in the data folder (created with the folder when missing).
#include <memory>
#include <string>

#include "server/config/ServerSettings.hpp"
#include "server/store/PlayerStore.hpp"

namespace zorvik::scores {

inline constexpr const char* kSqliteFileName = "zorvik-scores.sqlite3";

// Throws StoreError naming what could not be opened (never the URL, which may hold a password).
std::unique_ptr<PlayerStore> openStore(const ServerSettings& settings, const std::string& dataDir);

}  // namespace zorvik::scores
