#pragma once
// The persistent key/value store: a 32-bit integer or a text per key, kept in one file of the
// data folder. Writes are visible at once; save() makes them durable.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FileSystem.hpp"

namespace engine {

class StoredSettings {
public:
    // Loads `fileName` from the data folder. A file that cannot be read in full is kept aside
    // (never deleted) and logged with the entries that could not be read; the store goes on with
    // the entries that could, or, when none could, from the copy the last save kept of the file
    // before it (`fileName` + ".previous"), or empty.
    StoredSettings(FileSystem& files, std::string fileName);

    // An absent key, or a key written with the other kind, reads as 0 or "".
    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    // A write replaces the key's value and its kind.
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Durable replace of the file, keeping the file it replaces as the previous good copy; false
    // (and a log line) when it could not be written. A folder kept in other storage (a browser's)
    // keeps the save only once its sync has ended: the save is pending until then.
    bool save();
    // The last save failed (a full or read-only folder, a browser's storage that refused its
    // sync or is not there at all): what is written since is not durable until a save succeeds.
    // Asks the storage how a pending save's sync went.
    bool saveFailing();
    // The last save is written but its sync has not ended yet.
    bool savePending();

    // {"KEY": {"kind": "int"|"str", "value": ...}, ...}: the file's shape and the headless dump's.
    nlohmann::json toJson() const;
    static constexpr std::string_view kKindField = "kind", kValueField = "value";
    static constexpr std::string_view kIntKind = "int", kTextKind = "str";
    // Every key, in sorted order.
    std::vector<std::string> keys() const;

private:
    using Value = std::variant<int, std::string>;

    using Values = std::map<std::string, Value, std::less<>>;
    // What a file gave: its readable entries and the keys of those that were not.
    struct Read {
        bool parsed = false;
        Values values;
        std::vector<std::string> badKeys;
    };

    void load();
    static Read readText(const std::string& text);
    bool keepReadable(Read& read, const std::string& what);
    bool fallBackToPrevious(const std::string& what);
    void settle();
    std::string previousName() const { return fileName_ + ".previous"; }

    FileSystem& files_;
    std::string fileName_;
    Values values_;
    // The file's content as last read in full or written: the copy the next save keeps.
    std::string goodText_;
    bool saveFailing_ = false;
    // The writes of the last save, while the storage has not said whether it kept them; at the
    // start, what the folder held then (a storage that is not there keeps not even that).
    std::optional<WriteTicket> pending_;
};

}  // namespace engine
