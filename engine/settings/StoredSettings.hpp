#pragma once
// The persistent key/value store: a 32-bit integer or a text per key, kept in one file of the
// data folder. Writes are visible at once; save() makes them durable.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class FileSystem;

class StoredSettings {
public:
    // Loads `fileName` from the data folder. A file that cannot be read is kept aside (never
    // deleted) and logged, and the store starts empty.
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

    // Durable replace of the file; false (and a log line) when it could not be written.
    bool save();

    // {"KEY": {"kind": "int"|"str", "value": ...}, ...}: the file's shape and the headless dump's.
    nlohmann::json toJson() const;
    static constexpr std::string_view kKindField = "kind", kValueField = "value";
    static constexpr std::string_view kIntKind = "int", kTextKind = "str";
    // Every key, in sorted order.
    std::vector<std::string> keys() const;

private:
    using Value = std::variant<int, std::string>;

    void load();
    bool readFrom(const std::string& text);

    FileSystem& files_;
    std::string fileName_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
