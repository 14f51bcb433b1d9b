#pragma once
// Reading the config file into a side's settings by a table: section -> key -> member. The game
// and the server share one file: a side refuses an unknown key in its own sections (a misspelt
// name would otherwise pass unseen) and leaves the other side's sections alone. Every refusal
// names the file and, when it is about one place of the file, the line; never a setting's value.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/files/SmallFile.hpp"

namespace zorvik::config {

// The file both sides look for in their data folder, and what of it the other side knows by
// name: the server's own section, and the section both read with its keys (the game's address of
// the server, and the two secrets both ends must agree on).
inline constexpr std::string_view kConfigFileName = "zorvik.toml";
inline constexpr std::string_view kServerSection = "server";
inline constexpr std::string_view kScoresSection = "scores";
inline constexpr std::string_view kBaseAddressKey = "base_address";
inline constexpr std::string_view kScriptSuffixKey = "script_suffix";
inline constexpr std::string_view kAccessCodeKey = "access_code";

// "section.key", as refusals name a setting.
inline std::string settingName(std::string_view section, std::string_view key) {
    return std::string(section) + "." + std::string(key);
}

// A member a key fills: a text, a number, a whole number in 32-bit range, a flag, a list of
// texts; or none, for a key of a shared section that only the other side reads.
template <class Settings>
using Member = std::variant<std::monostate, std::string Settings::*, float Settings::*, int Settings::*,
                            bool Settings::*, std::vector<std::string> Settings::*>;

template <class Settings>
struct ConfigRow {
    std::string_view section;
    std::string_view key;
    Member<Settings> member;
};

// The sections of the file outside a side's table that are the other side's: those named, or
// every one (a side that does not know the other's names).
struct OtherSections {
    std::span<const std::string_view> names;
    bool every = false;
};

// A value that was read but breaks a rule of the side: "<setting> <rule>".
struct ConfigProblem {
    std::string setting;  // "section.key"
    std::string rule;     // "must be ..."
};

template <class Settings>
struct ConfigLoad {
    std::optional<Settings> settings;
    // When refused: "Config <file>, line <n>: <what is wrong>".
    std::string error;
    // The file the settings came from; empty for the defaults.
    std::string source;
};

namespace detail {

using Target = std::variant<std::monostate, std::string*, float*, int*, bool*, std::vector<std::string>*>;

struct BoundRow {
    std::string_view section;
    std::string_view key;
    Target target;
};

struct Reading {
    std::optional<std::string> error;
    // The line of every setting the file gave, by "section.key".
    std::vector<std::pair<std::string, std::uint32_t>> lines;
};

Reading read(std::string_view text, std::string_view source, std::span<const BoundRow> rows,
             const OtherSections& others);
std::string refusal(std::string_view source, const Reading& reading, const ConfigProblem& problem);
std::string unreadable(std::string_view path, std::string_view why);

}  // namespace detail

// The refusal of a file that cannot be read.
std::string unreadableFile(std::string_view path);

// Reads `text` over `settings` (the defaults); `checkForms(settings)` then returns the first
// ConfigProblem of the values read, if any.
template <class Settings, class CheckForms>
ConfigLoad<Settings> parseConfig(std::string_view text, std::string_view source,
                                 std::span<const ConfigRow<Settings>> rows, const OtherSections& others,
                                 Settings settings, CheckForms checkForms) {
    std::vector<detail::BoundRow> bound;
    bound.reserve(rows.size());
    for (const ConfigRow<Settings>& row : rows) {
        const detail::Target target = std::visit(
            [&](auto member) -> detail::Target {
                if constexpr (std::is_same_v<decltype(member), std::monostate>)
                    return std::monostate{};
                else
                    return &(settings.*member);
            },
            row.member);
        bound.push_back({row.section, row.key, target});
    }
    const detail::Reading reading = detail::read(text, source, bound, others);
    if (reading.error) return {std::nullopt, *reading.error, std::string(source)};
    if (const std::optional<ConfigProblem> problem = checkForms(std::as_const(settings)))
        return {std::nullopt, detail::refusal(source, reading, *problem), std::string(source)};
    return {std::move(settings), {}, std::string(source)};
}

// A config is a page of settings; a larger file is no config.
inline constexpr std::size_t kMostConfigBytes = 1 << 20;

// The same for the file at `path`; a file that cannot be read, or is no regular file under
// kMostConfigBytes, is refused.
template <class Settings, class CheckForms>
ConfigLoad<Settings> loadConfigFile(const std::string& path, std::span<const ConfigRow<Settings>> rows,
                                    const OtherSections& others, Settings settings, CheckForms checkForms) {
    const SmallFile file = readSmallFile(path, kMostConfigBytes);
    if (!file.text) return {std::nullopt, detail::unreadable(path, file.problem), path};
    return parseConfig(*file.text, path, rows, others, std::move(settings), checkForms);
}

}  // namespace zorvik::config
