/*
 * Builds the player store on PostgreSQL when a database URL is set, else on a SQLite file. Either
 * way a pool opens its connections through a factory, and the store then takes over the pool.
 */
#include "server/store/OpenStore.hpp"

#include <filesystem>

#include "server/store/PostgresConnection.hpp"
#include "server/store/SqliteConnection.hpp"

namespace zorvik::scores {

std::unique_ptr<PlayerStore> openStore(const ServerSettings& settings, const std::string& dataDir) {
    const auto connections = static_cast<std::size_t>(settings.databaseConnections);
    if (!settings.databaseUrl.empty()) {
        const std::string url = settings.databaseUrl;
        // Covers the pool and the PlayerStore constructor, which creates the schema, so a failure
        // in either gets the setting's name in front.
        try {
            auto pool = std::make_unique<ConnectionPool>([url] { return std::make_unique<PostgresConnection>(url); },
                                                         connections);
            return std::make_unique<PlayerStore>(std::move(pool), Engine::Postgres, settings.advertChance);
        } catch (const StoreError& error) {
            throw StoreError(std::string("server.database_url: ") + error.what());
        }
    }
    std::error_code failed;
    // An existing folder is no error here.
    std::filesystem::create_directories(dataDir, failed);
    if (failed) throw StoreError("cannot create the data folder " + dataDir + ": " + failed.message());
    const std::string path = (std::filesystem::path(dataDir) / kSqliteFileName).string();
    // A single turn shared by all SQLite connections of the pool; each connection the factory
    // makes receives this same object.
    auto writers = std::make_shared<FairTurns>(1);
    try {
        auto pool = std::make_unique<ConnectionPool>(
            [path, writers] { return std::make_unique<SqliteConnection>(path, writers); }, connections);
        return std::make_unique<PlayerStore>(std::move(pool), Engine::Sqlite, settings.advertChance);
    } catch (const StoreError& error) {
        throw StoreError("the database " + path + ": " + error.what());
    }
}

}  // namespace zorvik::scores
