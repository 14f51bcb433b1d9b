// zorvik-scores: the game's score server, or with `admin` its operator's commands.
#include <csignal>
#include <iostream>
#include <thread>

#include "common/Version.hpp"
#include "server/cli/AdminCommand.hpp"
#include "server/cli/CommandLine.hpp"
#include "server/http/ScoreServer.hpp"
#include "server/store/OpenStore.hpp"

namespace {

using namespace zorvik::scores;

// Stops the server on SIGINT or SIGTERM; the signals are taken by a thread, not a handler, so
// stopping may use locks.
std::thread stopOnSignal(ScoreServer& server, const sigset_t& signals, RequestLog& log) {
    return std::thread([&server, signals, &log] {
        int signal = 0;
        sigwait(&signals, &signal);
        log.note("zorvik-scores: stopping");
        server.stop();
    });
}

int serve(const CommandLine& line, const ServerSettings& settings, PlayerStore& store) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    RequestLog log;
    ScoreService service(store, settings.accessCode);
    ScoreServer server(service, settings, log);
    const int port = server.bind(line.host, line.port);
    if (port == 0) {
        std::cerr << "zorvik-scores: cannot listen on " << line.host << ":" << line.port << "\n";
        return 1;
    }
    log.note(std::string("zorvik-scores: listening on ") + (server.isTls() ? "https" : "http") + "://" + line.host +
             ":" + std::to_string(port) + "/");
    std::thread stopper = stopOnSignal(server, signals, log);
    server.run();
    // run() also ends when listening fails; make the stopper thread end either way.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLineParse parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.line) {
        std::cerr << "zorvik-scores: " << parsed.error << "\n" << kUsage;
        return 2;
    }
    const CommandLine& line = *parsed.line;
    if (line.help) {
        std::cout << kUsage;
        return 0;
    }
    if (line.version) {
        std::cout << "zorvik-scores " << zorvik::version() << " (commit " << zorvik::commit() << ")\n";
        return 0;
    }
    const std::string dataDir = dataDirOf(line);
    const ServerSettingsLoad load = loadServerSettings(line.configPath, dataDir);
    if (!load.settings) {
        std::cerr << "zorvik-scores: " << load.error << "\n";
        return 1;
    }
    try {
        const std::unique_ptr<PlayerStore> store = openStore(*load.settings, dataDir);
        if (!line.admin.empty()) return runAdmin(*store, line.admin, std::cout, std::cerr);
        return serve(line, *load.settings, *store);
    } catch (const std::exception& error) {
        std::cerr << "zorvik-scores: " << error.what() << "\n";
        return 1;
    }
}
