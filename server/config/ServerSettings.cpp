/*
 * Builds the server's settings from a config text laid over built-in defaults. The table kSettings
 * ties names in the file to members of ServerSettings, and checkForms holds the rules on their
 * values. parseServerSettings and loadServerSettings pass both, with the defaults, to the shared
 * config parser, which does the reading. loadServerSettings also decides which file is read, or
 * that none is needed.
 */
#include "server/config/ServerSettings.hpp"

#include <array>
#include <filesystem>
#include <variant>

#include "common/scores/Protocol.hpp"

namespace zorvik::scores {
namespace {

using Row = config::ConfigRow<ServerSettings>;

// A new setting needs a row here to be readable from the file, and a check in checkForms if its
// range matters. The std::monostate row has no member to fill: it makes the game's key a known
// name in a section where unknown names are refused.
constexpr std::array kSettings = {
    Row{config::kScoresSection, config::kBaseAddressKey, std::monostate{}},  // the game's
    Row{config::kScoresSection, config::kScriptSuffixKey, &ServerSettings::scriptSuffix},
    Row{config::kScoresSection, config::kAccessCodeKey, &ServerSettings::accessCode},
    Row{config::kServerSection, "database_url", &ServerSettings::databaseUrl},
    Row{config::kServerSection, "advert_chance", &ServerSettings::advertChance},
    Row{config::kServerSection, "tls_certificate", &ServerSettings::tlsCertificate},
    Row{config::kServerSection, "tls_key", &ServerSettings::tlsKey},
    Row{config::kServerSection, "worker_threads", &ServerSettings::workerThreads},
    Row{config::kServerSection, "database_connections", &ServerSettings::databaseConnections},
    Row{config::kServerSection, "trusted_proxies", &ServerSettings::trustedProxies},
    Row{config::kServerSection, "connections", &ServerSettings::connections},
    Row{config::kServerSection, "connections_per_address", &ServerSettings::connectionsPerAddress},
    Row{config::kServerSection, "register_per_address", &ServerSettings::registerPerAddress},
    Row{config::kServerSection, "register_per_device", &ServerSettings::registerPerDevice},
    Row{config::kServerSection, "update_per_address", &ServerSettings::updatePerAddress},
    Row{config::kServerSection, "update_per_device", &ServerSettings::updatePerDevice},
    Row{config::kServerSection, "check_name_per_address", &ServerSettings::checkNamePerAddress},
    Row{config::kServerSection, "reads_per_address", &ServerSettings::readsPerAddress},
};

// Every other section is the game's, whose names the server does not keep.
constexpr config::OtherSections kOtherSections{{}, true};

using Problem = std::optional<config::ConfigProblem>;

// Returns the first broken rule in the order below, so a file with two bad values reports only one
// of them at a time.
Problem checkForms(const ServerSettings& s) {
    if (!isScriptSuffixForm(s.scriptSuffix))
        return config::ConfigProblem{config::settingName(config::kScoresSection, config::kScriptSuffixKey),
                                     "must be " + std::to_string(kScriptSuffixLength) + " ASCII letters and digits"};
    if (!isAccessCodeForm(s.accessCode))
        return config::ConfigProblem{config::settingName(config::kScoresSection, config::kAccessCodeKey),
                                     "must be " + std::to_string(kAccessCodeLength) + " ASCII letters"};
    // Empty passes, since it selects the SQLite file. Both spellings of the PostgreSQL scheme are
    // accepted, and only the start of the URL is looked at.
    if (!s.databaseUrl.empty() && !s.databaseUrl.starts_with("postgresql://") &&
        !s.databaseUrl.starts_with("postgres://"))
        return config::ConfigProblem{"server.database_url", "must be a PostgreSQL URL (postgresql://...) or empty"};
    if (s.advertChance < 0 || s.advertChance > 999)
        return config::ConfigProblem{"server.advert_chance", "must be 0 to 999"};
    // The two sides differ when exactly one of the files is given. Both given means TLS and both
    // empty means plain HTTP.
    if (s.tlsCertificate.empty() != s.tlsKey.empty())
        return config::ConfigProblem{"server.tls_certificate", "and server.tls_key must be given together"};
    if (s.workerThreads < 1 || s.workerThreads > 10000)
        return config::ConfigProblem{"server.worker_threads", "must be 1 to 10000"};
    if (s.databaseConnections < 1 || s.databaseConnections > 1000)
        return config::ConfigProblem{"server.database_connections", "must be 1 to 1000"};
    if (s.connections < 1) return config::ConfigProblem{"server.connections", "must be at least 1"};
    if (s.connectionsPerAddress < 1) return config::ConfigProblem{"server.connections_per_address", "must be at least 1"};
    // Here 0 is valid and means no limit, unlike the connection counts above, where 0 is refused.
    // The first entry spells out std::pair so that the list's type can be deduced; the others take
    // their type from it.
    for (const auto& [name, perMinute] :
         {std::pair{"server.register_per_address", s.registerPerAddress}, {"server.register_per_device", s.registerPerDevice},
          {"server.update_per_address", s.updatePerAddress}, {"server.update_per_device", s.updatePerDevice},
          {"server.check_name_per_address", s.checkNamePerAddress}, {"server.reads_per_address", s.readsPerAddress}})
        if (perMinute < 0) return config::ConfigProblem{name, "must be 0 (no limit) or more requests a minute"};
    return std::nullopt;
}

}  // namespace

// The struct's own zeros would not pass checkForms (workerThreads must be at least 1, for
// example), so a numeric setting with a minimum above 0 needs its value here. The database URL and
// the TLS files stay empty: SQLite and plain HTTP.
ServerSettings defaultServerSettings() {
    ServerSettings s;
    // The game's local defaults, so the two meet without a file.
    s.scriptSuffix = kLocalScriptSuffix;
    s.accessCode = kLocalAccessCode;
    s.advertChance = 11;
    s.workerThreads = 16;
    s.databaseConnections = 8;
    s.connections = 16000;
    // At these values 250 addresses holding 64 connections each reach the total of 16000.
    s.connectionsPerAddress = 64;
    s.registerPerAddress = 30;
    // The device limits are lower than the address limits, so several devices can share one
    // address: three can register at their full rate (3 x 10 = 30) and five can update (5 x 120 =
    // 600).
    s.registerPerDevice = 10;
    s.updatePerAddress = 600;
    s.updatePerDevice = 120;
    s.checkNamePerAddress = 300;
    s.readsPerAddress = 6000;
    return s;
}

ServerSettingsLoad parseServerSettings(std::string_view text, std::string_view sourceName) {
    return config::parseConfig<ServerSettings>(text, sourceName, kSettings, kOtherSections, defaultServerSettings(),
                                               checkForms);
}

// A file named by the caller goes straight to the loader, even if it does not exist. Only the file
// in the data folder is optional: when it is absent the defaults are returned with no error, and
// nothing is parsed.
ServerSettingsLoad loadServerSettings(const std::string& configPath, const std::string& dataDir) {
    std::string path = configPath;
    if (path.empty()) {
        path = (std::filesystem::path(dataDir) / config::kConfigFileName).string();
        if (!std::filesystem::exists(path)) return {defaultServerSettings(), {}, {}};
    }
    return config::loadConfigFile<ServerSettings>(path, kSettings, kOtherSections, defaultServerSettings(), checkForms);
}

}  // namespace zorvik::scores
