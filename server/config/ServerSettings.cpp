#include "server/config/ServerSettings.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include <toml++/toml.h>

namespace zorvik::scores {
namespace {

using TextField = std::string ServerSettings::*;
using NumberField = int ServerSettings::*;

struct Setting {
    std::string_view section;
    std::string_view key;
    std::variant<TextField, NumberField, std::monostate> field;  // monostate: the game's, not read here
};

constexpr std::array kSettings = {
    Setting{"scores", "base_address", std::monostate{}},
    Setting{"scores", "script_suffix", &ServerSettings::scriptSuffix},
    Setting{"scores", "access_code", &ServerSettings::accessCode},
    Setting{"server", "database_url", &ServerSettings::databaseUrl},
    Setting{"server", "advert_chance", &ServerSettings::advertChance},
    Setting{"server", "tls_certificate", &ServerSettings::tlsCertificate},
    Setting{"server", "tls_key", &ServerSettings::tlsKey},
    Setting{"server", "worker_threads", &ServerSettings::workerThreads},
    Setting{"server", "database_connections", &ServerSettings::databaseConnections},
    Setting{"server", "play_folder", &ServerSettings::playFolder},
};

using Problem = std::optional<std::string>;

bool isOwnSection(std::string_view section) { return section == "scores" || section == "server"; }

std::string nameOf(const Setting& s) { return std::string(s.section) + "." + std::string(s.key); }

Problem checkNames(const toml::table& document) {
    for (const auto& [section, node] : document) {
        const std::string name(section.str());
        if (!isOwnSection(name)) continue;
        const toml::table* table = node.as_table();
        if (!table) return "[" + name + "] must be a section";
        for (const auto& [key, value] : *table) {
            bool known = false;
            for (const Setting& s : kSettings) known = known || (s.section == name && s.key == key.str());
            if (!known) return "unknown setting " + name + "." + std::string(key.str());
        }
    }
    return std::nullopt;
}

Problem readSetting(const toml::table& document, const Setting& s, ServerSettings& out) {
    const toml::node* node = document.at_path(nameOf(s)).node();
    if (!node) return std::nullopt;
    if (const auto* field = std::get_if<TextField>(&s.field)) {
        std::optional<std::string> text = node->value_exact<std::string>();
        if (!text) return nameOf(s) + " must be a text";
        out.*(*field) = std::move(*text);
    } else if (const auto* number = std::get_if<NumberField>(&s.field)) {
        std::optional<std::int64_t> value = node->value_exact<std::int64_t>();
        if (!value || *value < INT32_MIN || *value > INT32_MAX) return nameOf(s) + " must be a whole number";
        out.*(*number) = static_cast<int>(*value);
    }
    return std::nullopt;
}

bool allOf(std::string_view text, bool (*accepted)(char)) {
    for (char c : text)
        if (!accepted(c)) return false;
    return true;
}
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLetterOrDigit(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }

Problem checkForms(const ServerSettings& s) {
    if (s.scriptSuffix.size() != 42 || !allOf(s.scriptSuffix, isLetterOrDigit))
        return "scores.script_suffix must be 42 ASCII letters and digits";
    if (s.accessCode.size() != 45 || !allOf(s.accessCode, isLetter))
        return "scores.access_code must be 45 ASCII letters";
    if (!s.databaseUrl.empty() && !s.databaseUrl.starts_with("postgresql://") &&
        !s.databaseUrl.starts_with("postgres://"))
        return "server.database_url must be a PostgreSQL URL (postgresql://...) or empty";
    if (s.advertChance < 0 || s.advertChance > 999) return "server.advert_chance must be 0 to 999";
    if (s.tlsCertificate.empty() != s.tlsKey.empty())
        return "server.tls_certificate and server.tls_key must be given together";
    if (s.workerThreads < 1 || s.workerThreads > 10000) return "server.worker_threads must be 1 to 10000";
    if (s.databaseConnections < 1 || s.databaseConnections > 1000)
        return "server.database_connections must be 1 to 1000";
    return std::nullopt;
}

ServerSettingsLoad refused(std::string_view source, const std::string& why) {
    return {std::nullopt, "Config " + std::string(source) + ": " + why, std::string(source)};
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace

ServerSettings defaultServerSettings() {
    ServerSettings s;
    // The game's local defaults (game/config/BuildSettings.cpp), so the two meet without a file.
    s.scriptSuffix = "LokalnySerwerWynikowZorvik0123456789abcdef";
    s.accessCode = "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc";
    s.advertChance = 11;
    s.workerThreads = 64;
    s.databaseConnections = 8;
    return s;
}

ServerSettingsLoad parseServerSettings(std::string_view text, std::string_view sourceName) {
    toml::table document;
    try {
        document = toml::parse(text, sourceName);
    } catch (const toml::parse_error& error) {
        const toml::source_position& at = error.source().begin;
        return refused(sourceName, std::string(error.description()) + " (line " + std::to_string(at.line) +
                                       ", column " + std::to_string(at.column) + ")");
    }
    ServerSettings settings = defaultServerSettings();
    if (Problem problem = checkNames(document)) return refused(sourceName, *problem);
    for (const Setting& s : kSettings)
        if (Problem problem = readSetting(document, s, settings)) return refused(sourceName, *problem);
    if (Problem problem = checkForms(settings)) return refused(sourceName, *problem);
    return {std::move(settings), {}, std::string(sourceName)};
}

ServerSettingsLoad loadServerSettings(const std::string& configPath, const std::string& dataDir) {
    std::string path = configPath;
    if (path.empty()) {
        path = (std::filesystem::path(dataDir) / "zorvik.toml").string();
        if (!std::filesystem::exists(path)) return {defaultServerSettings(), {}, {}};
    }
    std::optional<std::string> text = readWholeFile(path);
    if (!text) return refused(path, "the file cannot be read");
    return parseServerSettings(*text, path);
}

}  // namespace zorvik::scores
