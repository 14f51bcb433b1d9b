// zorvik-scores: the game's score server, or with `admin` its operator's commands.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "common/Version.hpp"
#include "server/cli/AdminCommand.hpp"
#include "server/cli/CommandLine.hpp"
#include "server/config/StartupWarnings.hpp"
#include "server/http/ScoreServer.hpp"
#include "server/store/OpenStore.hpp"

namespace {

using namespace zorvik::scores;

// Stops the server on SIGINT or SIGTERM; the signals are taken by a thread, not a handler, so
// stopping may use locks.
std::thread stopOnSignal(ScoreServer& server, const sigset_t& signals, RequestLog& log) {
    // The signal set is copied, but the server and log are references, so serve() must join this
    // thread before they are destroyed.
    return std::thread([&server, signals, &log] {
        int signal = 0;
        sigwait(&signals, &signal);
        log.note("zorvik-scores: stopping");
        server.stop();
    });
}

// Each connection is a file descriptor; the usual soft limit of 1024 would cap the server far
// below its connection limit. Raised only when too low (the service's unit sets it already, and
// its system call filter refuses setrlimit).
void raiseFileLimit(const ServerSettings& settings, RequestLog& log) {
    rlimit limit{};
    const auto wanted = static_cast<rlim_t>(settings.connections) + 256;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) return;
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < wanted)
        log.note("zorvik-scores: warning: only " + std::to_string(limit.rlim_cur) +
                 " open files are allowed, fewer than server.connections needs");
}

// Who ran an operator command, for its audit line.
std::string operatorName() {
    if (const char* sudoUser = std::getenv("SUDO_USER")) return std::string(sudoUser) + " (sudo)";
    if (const char* user = std::getenv("USER")) return user;
    return "uid " + std::to_string(getuid());
}

int serve(const CommandLine& line, const ServerSettingsLoad& load, PlayerStore& store) {
    const ServerSettings& settings = *load.settings;
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // Past a file-size limit a write fails (and the store says so) instead of killing the server.
    std::signal(SIGXFSZ, SIG_IGN);

    RequestLog log;
    raiseFileLimit(settings, log);
    ScoreService service(store, settings.accessCode);
    ScoreServer server(service, settings, log);
    const int port = server.bind(line.host, line.port);
    if (port == 0) {
        std::cerr << "zorvik-scores: cannot listen on " << line.host << ":" << line.port << "\n";
        return 1;
    }
    log.note(std::string("zorvik-scores: listening on ") + (server.isTls() ? "https" : "http") + "://" + line.host +
             ":" + std::to_string(port) + "/");
    // After the line that says where it listens, which scripts starting the server wait for.
    for (const std::string& warning : startupWarnings(settings, load.source)) log.note("zorvik-scores: warning: " + warning);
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
        if (!line.admin.empty()) {
            const int status = runAdmin(*store, line.admin, std::cout, std::cerr);
            std::cerr << auditLine(operatorName(), line.admin, status);
            return status;
        }
        return serve(line, load, *store);
    } catch (const std::exception& error) {
        std::cerr << "zorvik-scores: " << error.what() << "\n";
        return 1;
    }
}
