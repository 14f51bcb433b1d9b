/*
 * Runs every query and change on the players and settings tables, each on a connection borrowed
 * from the pool. Methods that alter what the score lists show call changed() once the statement
 * has reported a row, so a write without effect does not announce a new list. Registration and
 * renaming turn a UniqueViolation into a result value; other StoreErrors go on to the caller.
 */
#include "server/store/PlayerStore.hpp"

#include <set>

#include "server/names/PlayerName.hpp"
#include "server/store/Schema.hpp"

namespace zorvik::scores {
namespace {

// Only a known device's score: made-up devices would otherwise fill the table with empty rows.
constexpr const char* kRaiseScore = "UPDATE players SET best_score = $1 WHERE device_id = $2 AND best_score < $1 AND banned = 0";

constexpr const char* kNameOf = "SELECT name FROM players WHERE device_id = $1";

// Banned players are not excluded, so their names stay taken. The plain name comparison also finds
// rows that have no key yet.
constexpr const char* kIsTaken = "SELECT 1 FROM players WHERE name = $1 OR name_key = $2";

// A device that already has a name keeps it: the update's condition leaves its row alone.
constexpr const char* kRegister =
    "INSERT INTO players (device_id, name, best_score, name_key) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (device_id) DO UPDATE SET name = excluded.name, name_key = excluded.name_key, "
    "best_score = CASE WHEN excluded.best_score > players.best_score "
    "THEN excluded.best_score ELSE players.best_score END "
    "WHERE players.name IS NULL AND players.banned = 0";

// Equal scores are ordered by name; kBetterThan must use the same order, or find() would give a
// rank that differs from the list.
constexpr const char* kRanked =
    "SELECT name, best_score FROM players WHERE name IS NOT NULL AND banned = 0 ORDER BY best_score DESC, name LIMIT $1";

constexpr const char* kScoreOf = "SELECT best_score FROM players WHERE name = $1 AND banned = 0";

constexpr const char* kBetterThan =
    "SELECT COUNT(*) FROM players WHERE name IS NOT NULL AND banned = 0 "
    "AND (best_score > $1 OR (best_score = $1 AND name < $2))";

constexpr const char* kList =
    "SELECT name, best_score, device_id, banned FROM players WHERE name IS NOT NULL ORDER BY best_score DESC, name";

constexpr const char* kRename = "UPDATE players SET name = $1, name_key = $2 WHERE name = $3";

constexpr const char* kUnkeyed = "SELECT device_id, name FROM players WHERE name IS NOT NULL AND name_key IS NULL";

constexpr const char* kKeys = "SELECT name_key FROM players WHERE name IS NOT NULL AND name_key IS NOT NULL";

// The last condition leaves alone a key that was set after the unkeyed rows were read.
constexpr const char* kSetKey = "UPDATE players SET name_key = $1 WHERE device_id = $2 AND name_key IS NULL";

// The whole row goes, with its score and ban, so the device can register again as a new one.
constexpr const char* kRemove = "DELETE FROM players WHERE name = $1";

constexpr const char* kBanName = "UPDATE players SET banned = $1 WHERE name = $2";

// A device may be banned before it ever registers.
constexpr const char* kBanDevice =
    "INSERT INTO players (device_id, banned) VALUES ($1, 1) ON CONFLICT (device_id) DO UPDATE SET banned = 1";

// The row stays even if the device never registered; kRegister later fills in its missing name.
constexpr const char* kUnbanDevice = "UPDATE players SET banned = 0 WHERE device_id = $1";

constexpr const char* kResetScore = "UPDATE players SET best_score = 0 WHERE name = $1";

constexpr const char* kSeedAdvertChance =
    "INSERT INTO settings (key, value) VALUES ('advert_chance', $1) ON CONFLICT (key) DO NOTHING";

constexpr const char* kSetAdvertChance =
    "INSERT INTO settings (key, value) VALUES ('advert_chance', $1) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

constexpr const char* kAdvertChance = "SELECT value FROM settings WHERE key = 'advert_chance'";

// A limit both engines read as none.
constexpr std::int64_t kNoLimit = std::int64_t{1} << 62;

}  // namespace

PlayerStore::PlayerStore(std::unique_ptr<ConnectionPool> pool, Engine engine, int advertChanceSeed)
    : pool_(std::move(pool)) {
    pool_->with([&](Connection& c) {
        createSchema(c, engine);
        // Needs the settings table, so it follows createSchema. The seed counts only on the first
        // start; afterwards the stored value wins.
        c.run(kSeedAdvertChance, {std::int64_t{advertChanceSeed}});
        return 0;
    });
}

void PlayerStore::raiseScore(std::string_view deviceId, std::int32_t score) {
    const std::int64_t rows = pool_->with([&](Connection& c) { return c.run(kRaiseScore, {std::int64_t{score}, deviceId}); });
    // No row matches when the device is unknown or banned, or its best score is already as high.
    if (rows > 0) changed();
}

std::string PlayerStore::nameOf(std::string_view deviceId) {
    return pool_->with([&](Connection& c) {
        std::string name;
        c.run(kNameOf, {deviceId}, [&](const Row& row) {
            // Copied because the row's text is only there while the row is being read. An unknown
            // device and one without a name both give an empty string.
            name = std::string(row.text(0).value_or(""));
            return false;
        });
        return name;
    });
}

bool PlayerStore::isTaken(std::string_view name) {
    const std::string key = nameKey(name);
    return pool_->with([&](Connection& c) {
        bool taken = false;
        // The assignment yields true, so the handler returns false and reading stops at the first
        // match.
        c.run(kIsTaken, {name, key}, [&](const Row&) { return !(taken = true); });
        return taken;
    });
}

Registration PlayerStore::registerName(std::string_view deviceId, std::string_view name, std::int32_t score) {
    const std::string key = nameKey(name);
    try {
        // Check and write are one statement: of two devices registering the same name at once, the
        // uniqueness rule lets one through and the other gets NameTaken.
        const std::int64_t rows =
            pool_->with([&](Connection& c) { return c.run(kRegister, {deviceId, name, std::int64_t{score}, key}); });
        // The upsert changes nothing for a device that has a name, and equally for a banned one,
        // so both get this answer.
        if (rows == 0) return Registration::DeviceHasName;
        changed();
        return Registration::Registered;
    } catch (const UniqueViolation&) {
        return Registration::NameTaken;
    }
}

// A limit of 0 means every ranked player. onPlayer runs while the connection is still borrowed, so
// it must not call the store: with a pool of one it would wait for itself.
void PlayerStore::forEachRanked(std::size_t limit,
                                const std::function<bool(std::string_view, std::int32_t)>& onPlayer) {
    const std::int64_t rows = limit == 0 ? kNoLimit : static_cast<std::int64_t>(limit);
    pool_->with([&](Connection& c) {
        return c.run(kRanked, {rows}, [&](const Row& row) {
            return onPlayer(row.text(0).value_or(""), static_cast<std::int32_t>(row.integer(1)));
        });
    });
}

std::optional<RankedPlayer> PlayerStore::find(std::string_view name) {
    return pool_->with([&](Connection& c) -> std::optional<RankedPlayer> {
        std::optional<std::int32_t> score;
        c.run(kScoreOf, {name}, [&](const Row& row) {
            score = static_cast<std::int32_t>(row.integer(0));
            return false;
        });
        if (!score) return std::nullopt;
        std::int64_t better = 0;
        c.run(kBetterThan, {std::int64_t{*score}, name}, [&](const Row& row) {
            better = row.integer(0);
            return false;
        });
        // The rank is one more than the players ahead. With Ala 50, Ola 50 and Jan 40, one player
        // is ahead of Ola, so she is 2nd and Jan is 3rd.
        return RankedPlayer{std::string(name), *score, better + 1};
    });
}

std::vector<ListedPlayer> PlayerStore::listPlayers() {
    return pool_->with([&](Connection& c) {
        std::vector<ListedPlayer> players;
        c.run(kList, {}, [&](const Row& row) {
            // Column numbers follow the order in kList, which also lists banned players.
            players.push_back({std::string(row.text(0).value_or("")), static_cast<std::int32_t>(row.integer(1)),
                               std::string(row.text(2).value_or("")), row.integer(3) != 0});
            return true;
        });
        return players;
    });
}

Rename PlayerStore::rename(std::string_view name, std::string_view newName) {
    const std::string newKey = nameKey(newName);
    try {
        const std::int64_t rows = pool_->with([&](Connection& c) { return c.run(kRename, {newName, newKey, name}); });
        if (rows == 0) return Rename::NoSuchPlayer;
        changed();
        return Rename::Renamed;
    } catch (const UniqueViolation&) {
        return Rename::NameTaken;
    }
}

// Returns how many players stay without a key because another player already has it. They are
// found and counted again at the next start.
std::size_t PlayerStore::fillNameKeys() {
    return pool_->with([&](Connection& c) {
        std::vector<std::pair<std::string, std::string>> missing;  // device, key
        // Rows are collected first and updated later, so no update runs while this query is still
        // being read.
        c.run(kUnkeyed, {}, [&](const Row& row) {
            missing.emplace_back(row.text(0).value_or(""), nameKey(row.text(1).value_or("")));
            return true;
        });
        // Every start comes here: the keys of all players are read only when some lack one.
        if (missing.empty()) return std::size_t{0};
        std::set<std::string> keys;
        c.run(kKeys, {}, [&](const Row& row) {
            keys.emplace(row.text(0).value_or(""));
            return true;
        });
        std::size_t colliding = 0;
        // One transaction for them all: a database of many players gets its keys in one write.
        c.runScript("BEGIN");
        try {
            for (const auto& [device, key] : missing) {
                // The set also takes in keys given out in this loop: of two unkeyed players with
                // the same key, the first gets it and the second is counted. This avoids a
                // UniqueViolation, which would undo the whole batch.
                if (!keys.insert(key).second) ++colliding;
                else c.run(kSetKey, {key, device});
            }
            c.runScript("COMMIT");
        } catch (const StoreError&) {
            // Ends the transaction before the connection returns to the pool, where the next
            // borrower would otherwise inherit it.
            c.runScript("ROLLBACK");
            throw;
        }
        return colliding;
    });
}

bool PlayerStore::remove(std::string_view name) {
    const std::int64_t rows = pool_->with([&](Connection& c) { return c.run(kRemove, {name}); });
    if (rows > 0) changed();
    return rows > 0;
}

bool PlayerStore::setBanned(BanTarget target, std::string_view who, bool banned) {
    const std::int64_t rows = pool_->with([&](Connection& c) {
        if (target == BanTarget::Name) return c.run(kBanName, {std::int64_t{banned ? 1 : 0}, who});
        // Banning a device inserts a row if there is none, so it succeeds for unknown devices too;
        // unbanning an unknown one returns false.
        return c.run(banned ? kBanDevice : kUnbanDevice, {who});
    });
    if (rows > 0) changed();
    return rows > 0;
}

bool PlayerStore::resetScore(std::string_view name) {
    const std::int64_t rows = pool_->with([&](Connection& c) { return c.run(kResetScore, {name}); });
    if (rows > 0) changed();
    return rows > 0;
}

void PlayerStore::backupTo(const std::string& path) {
    // One connection stays borrowed for the whole copy, leaving one fewer for requests.
    pool_->with([&](Connection& c) {
        c.backupTo(path);
        return 0;
    });
}

void PlayerStore::setAdvertChance(int chance) {
    // No changed() here, since the score lists do not contain this value.
    pool_->with([&](Connection& c) { return c.run(kSetAdvertChance, {std::int64_t{chance}}); });
}

int PlayerStore::advertChance() {
    return pool_->with([&](Connection& c) {
        // Stays 0 if the setting has no row, though the constructor seeds one.
        int chance = 0;
        c.run(kAdvertChance, {}, [&](const Row& row) {
            chance = static_cast<int>(row.integer(0));
            return false;
        });
        return chance;
    });
}

}  // namespace zorvik::scores
