#pragma once
// A real zorvik-scores in the test process: a fresh store (an SQLite folder or a PostgreSQL
// database of its own), the HTTP server on a free loopback port, and a client that speaks to it
// like the game: form posts to the suffixed script addresses.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "server/config/ServerSettings.hpp"
#include "server/http/ScoreServer.hpp"
#include "server/protocol/ScoreService.hpp"
#include "server/store/PlayerStore.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::scores::testing {

enum class Backend { Sqlite, Postgres };

std::string nameOf(Backend backend);

// The defaults with fewer loop threads and without the fair-use limits.
ServerSettings testSettings();

// A store of the given kind with these settings: a fresh one, or the one of `shared` (its data
// folder and database URL), as a second server process would open it.
struct TestStore {
    TestStore(Backend backend, ServerSettings settings = testSettings(), const TestStore* shared = nullptr);
    std::string dataDir() const { return sharedDir.empty() ? folder.path() : sharedDir; }
    testing_support::TempFolder folder;
    std::string sharedDir;
    ServerSettings settings;
    std::unique_ptr<PlayerStore> store;
};

class TestServer {
public:
    explicit TestServer(Backend backend, ServerSettings settings = testSettings());
    // A second server on the store of another.
    TestServer(Backend backend, const TestServer& sharedWith);
    ~TestServer();

    // POSTs the fields (in this order) to the script named by its base name; the reply body.
    // Any status but 200 fails the test.
    std::string post(std::string_view baseName, const std::vector<std::pair<std::string, std::string>>& fields);
    std::string get(std::string_view baseName, const httplib::Headers& headers = {});
    // The raw exchange, for status and headers.
    httplib::Result request(const std::string& method, const std::string& path, const std::string& body = "",
                            const httplib::Headers& headers = {});

    // Script helpers with the configured access code.
    std::string updateScore(const std::string& device, const std::string& score);
    std::string registerName(const std::string& device, const std::string& name, const std::string& score = "0");

    std::string pathOf(std::string_view baseName) const;
    PlayerStore& store() { return *store_.store; }
    const ServerSettings& settings() const { return store_.settings; }
    int port() const { return port_; }
    std::string dataDir() const { return store_.dataDir(); }
    // Stops serving and waits for every request in flight, so its log line is written.
    void stop();
    std::vector<std::string> logLines();

private:
    void start();

    TestStore store_;
    std::vector<std::string> log_;
    std::mutex logMutex_;
    RequestLog requestLog_;
    std::unique_ptr<ScoreService> service_;
    std::unique_ptr<ScoreServer> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace zorvik::scores::testing
