/*
 * Keeps int and text values in memory by key and stores them as one JSON object in a file.
 * Construction loads that file, or falls back to a previous copy; setters and deletions then
 * change memory only, until save() writes everything. A write can be accepted before the storage
 * has kept it, so its ticket waits in pending_ until settle() learns the outcome. goodText_ holds
 * the last text read whole or accepted for writing, and save() puts it into the previous copy
 * before replacing the file.
 */
#include "engine/settings/StoredSettings.hpp"

#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

using json = nlohmann::json;

std::optional<int> asInt32(const json& value) {
    // Unsigned goes first because is_number_integer() is true for it as well: 18446744073709551615
    // read as a signed number would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u <= std::uint64_t(INT_MAX)) return int(u);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto s = value.get<std::int64_t>();
        if (s >= INT_MIN && s <= INT_MAX) return int(s);
    }
    return std::nullopt;
}

// One entry is exactly {"kind": ..., "value": ...}; anything else means the file is not ours.
template <class Value>
std::optional<Value> parseEntry(const json& entry) {
    // The fields must be known to exist before the lookups below, since operator[] on a const json
    // is undefined for a missing key.
    if (!entry.is_object() || entry.size() != 2 || !entry.contains(StoredSettings::kKindField) ||
        !entry.contains(StoredSettings::kValueField))
        return std::nullopt;
    const json& kind = entry[StoredSettings::kKindField];
    const json& value = entry[StoredSettings::kValueField];
    if (!kind.is_string()) return std::nullopt;
    const std::string& name = kind.get_ref<const std::string&>();
    if (name == StoredSettings::kIntKind) {
        if (auto i = asInt32(value)) return Value(*i);
    } else if (name == StoredSettings::kTextKind && value.is_string()) {
        return Value(value.get<std::string>());
    }
    // An unknown kind, a value of the wrong type and an int out of range all end here.
    return std::nullopt;
}

}  // namespace

StoredSettings::StoredSettings(FileSystem& files, std::string fileName)
    : files_(files), fileName_(std::move(fileName)), pending_(files.writeTicket()) {
    // load() may call save(), which replaces or drops the ticket taken above; settle() looks at
    // whatever is left.
    load();
    settle();
}

// A missing key and a key that holds text both give 0; hasKey() tells a missing one apart.
int StoredSettings::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : 0;
}

std::string StoredSettings::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
}

void StoredSettings::setInt(std::string_view key, int value) {
    // The new value replaces the old one together with its kind, so a text entry can become an
    // int.
    values_.insert_or_assign(std::string(key), value);
}

void StoredSettings::setString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool StoredSettings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void StoredSettings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void StoredSettings::deleteAll() { values_.clear(); }

bool StoredSettings::save() {
    // JSON holds only UTF-8; a text with broken bytes is saved with replacement characters
    // rather than losing the whole save.
    std::string text = toJson().dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    // Unchanged text is skipped, or the previous copy would become the same as the current file. A
    // failure here only warns, and the save goes on.
    if (!goodText_.empty() && goodText_ != text && !files_.writeAtomic(previousName(), goodText_))
        Log::warning("Stored settings: the previous copy " + previousName() + " could not be kept");
    if (files_.writeAtomic(fileName_, text)) {
        goodText_ = std::move(text);
        pending_ = files_.writeTicket();
        settle();
        // True means the write was accepted; whether the storage kept it shows later through
        // saveFailing().
        return true;
    }
    // An earlier save still on its way does not hold what this one should have.
    pending_.reset();
    // Told once while it lasts: the game retries every few seconds.
    if (!std::exchange(saveFailing_, true)) Log::error("Stored settings could not be saved to " + fileName_);
    return false;
}

bool StoredSettings::saveFailing() {
    settle();
    return saveFailing_;
}

bool StoredSettings::savePending() {
    settle();
    return pending_.has_value();
}

// While the outcome is open the ticket stays for the next call; once known, it is dropped, so each
// outcome is handled once. The exchanges log only when the state changes.
void StoredSettings::settle() {
    if (!pending_) return;
    const Durability durability = files_.durability(*pending_);
    if (durability == Durability::Pending) return;
    pending_.reset();
    if (durability == Durability::Kept) {
        if (std::exchange(saveFailing_, false)) Log::info("Stored settings saved again to " + fileName_);
    } else if (!std::exchange(saveFailing_, true)) {
        Log::error("Stored settings could not be saved to " + fileName_ + ": the storage did not keep them");
    }
}

// Writes exactly the two fields parseEntry() demands; a third one would make the entries
// unreadable at the next load.
json StoredSettings::toJson() const {
    json out = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            out[key] = {{kKindField, kIntKind}, {kValueField, *i}};
        else
            out[key] = {{kKindField, kTextKind}, {kValueField, std::get<std::string>(value)}};
    }
    return out;
}

// The keys are copies, so a caller may delete entries while going through them.
std::vector<std::string> StoredSettings::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

namespace {

// ' (entries "A", "B")' for the entries that could not be read, if any.
std::string entriesText(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) out += (out.empty() ? "\"" : ", \"") + key + "\"";
    return out.empty() ? out : " (entries " + out + ")";
}

}  // namespace

void StoredSettings::load() {
    if (!files_.exists(fileName_)) return;
    std::optional<std::string> text = files_.read(fileName_);
    Read read = text ? readText(*text) : Read{};
    if (read.parsed && read.badKeys.empty()) {
        values_ = std::move(read.values);
        goodText_ = std::move(*text);
        return;
    }
    // Keep the file for a person to look at; the game goes on with what can be read of it.
    std::optional<std::string> kept = files_.keepAside(fileName_);
    std::string what = "Stored settings " + fileName_ + entriesText(read.badKeys) + " could not be read; " +
                       (kept ? "kept aside as " + *kept : "not kept aside");
    // Readable entries of the current file come before the previous copy, which serves only when
    // none are left. In the first case goodText_ stays empty, so the save below leaves the
    // previous copy alone.
    if (!keepReadable(read, what) && !fallBackToPrevious(what)) {
        Log::error(what + ", starting empty");
        return;
    }
    // What was recovered goes back to disk at once, should the game stop before its next save;
    // a file that could not be kept aside is not written over.
    if (kept) save();
}

bool StoredSettings::keepReadable(Read& read, const std::string& what) {
    // With every entry bad there is nothing to keep, and load() tries the previous copy.
    if (!read.parsed || read.values.empty()) return false;
    values_ = std::move(read.values);
    Log::error(what + "; the other " + std::to_string(values_.size()) + " entries are loaded");
    return true;
}

bool StoredSettings::fallBackToPrevious(const std::string& what) {
    std::optional<std::string> previous = files_.exists(previousName()) ? files_.read(previousName()) : std::nullopt;
    Read read = previous ? readText(*previous) : Read{};
    // Unlike the main file, the previous copy must be whole: one bad entry rejects it.
    if (!read.parsed || !read.badKeys.empty()) return false;
    values_ = std::move(read.values);
    goodText_ = std::move(*previous);
    Log::error(what + "; going on from the previous copy " + previousName());
    return true;
}

StoredSettings::Read StoredSettings::readText(const std::string& text) {
    // With exceptions off, broken text gives a discarded value instead of a throw.
    json parsed = json::parse(text, nullptr, false);
    Read read;
    if (parsed.is_discarded() || !parsed.is_object()) return read;
    read.parsed = true;
    // A bad entry does not stop the loop: of ten entries with two bad, eight are loaded and two
    // named in the log.
    for (const auto& [key, entry] : parsed.items()) {
        if (std::optional<Value> value = parseEntry<Value>(entry))
            read.values.emplace(key, std::move(*value));
        else
            read.badKeys.push_back(key);
    }
    return read;
}

}  // namespace engine
