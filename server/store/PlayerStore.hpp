#pragma once
// The players: one row per device (its best score, and its name once registered with the key
// under which names collide; names and keys are unique) and the server's own settings (the
// house-advert chance). The same statements run on SQLite and on PostgreSQL. Every operation may
// throw StoreError.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/ConnectionPool.hpp"

namespace zorvik::scores {

struct RankedPlayer {
    std::string name;
    std::int32_t score = 0;
    std::int64_t rank = 0;  // 1 for the best
};

struct ListedPlayer {
    std::string name;
    std::int32_t score = 0;
    std::string deviceId;
    bool banned = false;
};

enum class BanTarget { Name, Device };

enum class Registration { Registered, NameTaken, DeviceHasName };
enum class Rename { Renamed, NoSuchPlayer, NameTaken };

// Which database engine the statements of the schema are written for.
enum class Engine { Sqlite, Postgres };

class PlayerStore {
public:
    // Creates the schema when missing; seeds the advert chance when none is stored yet.
    PlayerStore(std::unique_ptr<ConnectionPool> pool, Engine engine, int advertChanceSeed);

    // Raises the device's best score; a lower score changes nothing, nor does an unknown device's
    // (its best score comes with its registration).
    void raiseScore(std::string_view deviceId, std::int32_t score);
    // The device's name, empty while it has none.
    std::string nameOf(std::string_view deviceId);
    // Whether a player has this name, or one of the same key (see PlayerName.hpp).
    bool isTaken(std::string_view name);
    // Gives the device the name, keeping the better of the two scores, in one statement; a name
    // of the same key as another's is taken.
    Registration registerName(std::string_view deviceId, std::string_view name, std::int32_t score);

    // Registered players best first (ties by name, byte order), until onPlayer returns false;
    // `limit` 0 means all of them.
    void forEachRanked(std::size_t limit, const std::function<bool(std::string_view, std::int32_t)>& onPlayer);
    std::optional<RankedPlayer> find(std::string_view name);

    // Operator commands.
    std::vector<ListedPlayer> listPlayers();
    Rename rename(std::string_view name, std::string_view newName);
    // Gives keys to names stored before there were keys; a name whose key another has already
    // keeps none (`admin list` shows the collision). Returns how many such names there are.
    std::size_t fillNameKeys();
    bool remove(std::string_view name);
    // A banned device's score is no longer raised, it cannot register, and its name (still taken)
    // is left out of the lists and the page. False when no such name (or, unbanning, device).
    bool setBanned(BanTarget target, std::string_view who, bool banned);
    bool resetScore(std::string_view name);
    // SQLite: a consistent copy of the running database in a new file. PostgreSQL refuses
    // (StoreError): pg_dump does that.
    void backupTo(const std::string& path);
    void setAdvertChance(int chance);
    int advertChance();

    void setErrorReport(ConnectionPool::ErrorReport report) { pool_->setErrorReport(std::move(report)); }

    // Counts the changes this process made; cached lists compare it to know they are out of date.
    std::uint64_t generation() const { return generation_.load(); }

private:
    void changed() { generation_.fetch_add(1); }

    std::unique_ptr<ConnectionPool> pool_;
    std::atomic<std::uint64_t> generation_{0};
};

}  // namespace zorvik::scores
