#pragma once
// The server's settings, from the config file it shares with the game: `script_suffix` and
// `access_code` of [scores] (the values the game sends) and its own [server] section. Sections
// of the game are accepted and left alone; a misspelt name in [scores] or [server] is refused.
#include <string>
#include <string_view>

#include "common/config/ConfigTable.hpp"

namespace zorvik::scores {

struct ServerSettings {
    // [scores] Put between a protected script's base name and ".php", and the form field
    // kAccessCodeField of the score update and the registration (forms in common/scores/Protocol.hpp).
    std::string scriptSuffix;
    std::string accessCode;
    // [server] A PostgreSQL URL ("postgresql://..."); empty: the SQLite file in the data folder.
    std::string databaseUrl;
    // The house-advert chance (0-999) stored when the database has none yet; afterwards the
    // operator command changes it.
    int advertChance = 0;
    // PEM files of the certificate chain and its key; both empty: plain HTTP.
    std::string tlsCertificate;
    std::string tlsKey;
    // The event loop's threads; a request waiting for the database holds one, a waiting
    // connection none.
    int workerThreads = 0;
    // Connections to the database shared by those threads.
    int databaseConnections = 0;
    // The folder of the browser game (a web build's site folder), served at /play/; empty: none.
    std::string playFolder;
    // Addresses of proxies whose X-Forwarded-For names the client ("127.0.0.1, ::1").
    std::string trustedProxies;
    // Open connections in all and from one client address.
    int connections = 0;
    int connectionsPerAddress = 0;
    // Fair use, in requests a minute per client address or device (0: no limit).
    int registerPerAddress = 0;
    int registerPerDevice = 0;
    int updatePerAddress = 0;
    int updatePerDevice = 0;
    int checkNamePerAddress = 0;
    int readsPerAddress = 0;

    friend bool operator==(const ServerSettings&, const ServerSettings&) = default;
};

ServerSettings defaultServerSettings();

// The settings, or why the file was refused (its name, the line and the setting at fault).
using ServerSettingsLoad = config::ConfigLoad<ServerSettings>;

// Reads a config text over the defaults.
ServerSettingsLoad parseServerSettings(std::string_view text, std::string_view sourceName);

// `configPath` when given, else config::kConfigFileName in the data folder when it is there, else
// the defaults.
ServerSettingsLoad loadServerSettings(const std::string& configPath, const std::string& dataDir);

}  // namespace zorvik::scores
