/*
 * Runs a complete score server inside the test process and talks to it over loopback HTTP.
 * Construction opens the store, then builds the service on it and the server on the service, binds
 * a port and serves on a thread of its own. The script helpers turn fields into a form body and
 * send it through a new client for each request, so several threads may call them at once. Log
 * lines arrive from the server's side and share a mutex with the reader. Stopping joins the
 * thread, and the destructor does it too.
 */
#include "tests/server/support/TestServer.hpp"

#include <gtest/gtest.h>

#include "server/store/OpenStore.hpp"
#include "tests/server/support/PostgresCluster.hpp"

namespace zorvik::scores::testing {

std::string nameOf(Backend backend) { return backend == Backend::Sqlite ? "Sqlite" : "Postgres"; }

ServerSettings testSettings() {
    ServerSettings settings = defaultServerSettings();
    settings.workerThreads = 8;
    // The fair-use limits have tests of their own; the others send as fast as they like.
    settings.registerPerAddress = settings.registerPerDevice = settings.updatePerAddress = 0;
    settings.updatePerDevice = settings.checkNamePerAddress = settings.readsPerAddress = 0;
    return settings;
}

// A shared store takes over both the database URL and the data folder of the other, whatever kind
// it is. The folder still belongs to the other one, which therefore has to outlive this store.
TestStore::TestStore(Backend backend, ServerSettings s, const TestStore* shared) : settings(std::move(s)) {
    if (shared) {
        settings.databaseUrl = shared->settings.databaseUrl;
        sharedDir = shared->dataDir();
    } else {
        settings.databaseUrl = backend == Backend::Postgres ? PostgresCluster::shared().freshDatabaseUrl() : "";
    }
    // Has to come last: openStore needs the final URL, and dataDir() depends on sharedDir.
    store = openStore(settings, dataDir());
}

TestServer::TestServer(Backend backend, ServerSettings settings)
    : store_(backend, std::move(settings)), requestLog_([this](std::string_view line) {
          std::lock_guard lock(logMutex_);
          log_.emplace_back(line);
      }) {
    start();
}

TestServer::TestServer(Backend backend, const TestServer& sharedWith)
    : store_(backend, sharedWith.settings(), &sharedWith.store_), requestLog_([this](std::string_view line) {
          std::lock_guard lock(logMutex_);
          log_.emplace_back(line);
      }) {
    start();
}

void TestServer::start() {
    service_ = std::make_unique<ScoreService>(*store_.store, store_.settings.accessCode);
    server_ = std::make_unique<ScoreServer>(*service_, store_.settings, requestLog_);
    // Port 0 asks the system for a free port, and the result is the one it chose, so parallel test
    // programs do not collide.
    port_ = server_->bind("127.0.0.1", 0);
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_->run(); });
}

// The thread must be joined before the members go, as destroying a joinable std::thread ends the
// program.
TestServer::~TestServer() { stop(); }

void TestServer::stop() {
    // Makes a second call harmless, as when a test stops the server itself and the destructor
    // follows.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

// An unknown base name throws, so a typing error in a test is not taken for a server reply. The
// call needs the scores:: prefix because this method hides the free function of the same name.
std::string TestServer::pathOf(std::string_view baseName) const {
    for (const ScriptInfo& info : kScripts)
        if (info.baseName == baseName) return scores::pathOf(info, store_.settings.scriptSuffix);
    throw std::invalid_argument("no script " + std::string(baseName));
}

httplib::Result TestServer::request(const std::string& method, const std::string& path, const std::string& body,
                                    const httplib::Headers& headers) {
    httplib::Client client("127.0.0.1", port_);
    // Keeps the body as the server sent it, so a test can inspect a compressed reply; the next
    // setting likewise sends the path unchanged.
    client.set_decompress(false);
    client.set_url_encode(false);
    if (method == "POST") return client.Post(path, headers, body, "application/x-www-form-urlencoded");
    return client.Get(path, headers);
}

std::string TestServer::post(std::string_view baseName,
                             const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        // Keys and values are escaped so that '&' or '=' inside a name cannot split the form.
        body += httplib::detail::encode_query_param(key) + "=" + httplib::detail::encode_query_param(value);
    }
    httplib::Result result = request("POST", pathOf(baseName), body);
    if (!result) {
        // An empty string is also a valid reply of several scripts, so a lost connection has to be
        // recorded as a failure here.
        ADD_FAILURE() << baseName << ": no reply (" << httplib::to_string(result.error()) << ")";
        return {};
    }
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(result->status, 200) << baseName;
    return result->body;
}

std::string TestServer::get(std::string_view baseName, const httplib::Headers& headers) {
    httplib::Result result = request("GET", pathOf(baseName), "", headers);
    if (!result) {
        ADD_FAILURE() << baseName << ": no reply";
        return {};
    }
    EXPECT_EQ(result->status, 200) << baseName;
    return result->body;
}

std::string TestServer::updateScore(const std::string& device, const std::string& score) {
    return post("ZaktualizujWynik",
                {{"IdUrzadzenia", device}, {"NajlepszyWynik", score}, {"TajnyKod", settings().accessCode}});
}

std::string TestServer::registerName(const std::string& device, const std::string& name, const std::string& score) {
    return post("WprowadzDaneDoRejestracji", {{"Nazwa", name},
                                              {"Haslo", ""},
                                              {"NajlepszyWynik", score},
                                              {"IdUrzadzenia", device},
                                              {"TajnyKod", settings().accessCode}});
}

std::vector<std::string> TestServer::logLines() {
    // Returns a copy made under the lock, as the server may still be adding lines; call stop()
    // first to be sure of the last ones.
    std::lock_guard lock(logMutex_);
    return log_;
}

}  // namespace zorvik::scores::testing
