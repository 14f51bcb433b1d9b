/*
 * Runs one throwaway PostgreSQL server for the test process and hands out numbered databases in
 * it. The first call of shared() runs the constructor, which finds the binaries, makes a folder,
 * runs initdb, picks a port and starts the server; later calls get the same running cluster. The
 * tools run as child processes that write to setup.log, while databases are created over a libpq
 * connection. The destructor stops the server and then deletes the folder, logs included.
 */
#include "tests/server/support/PostgresCluster.hpp"

#include <filesystem>
#include <pwd.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <libpq-fe.h>

#include "tests/server/support/FreePort.hpp"

namespace zorvik::scores::testing {
namespace {

// Runs a program to its end with its output appended to `logFile`; returns its exit status.
int runProgram(const std::vector<std::string>& args, const std::string& logFile) {
    const pid_t child = fork();
    if (child == 0) {
        FILE* log = std::fopen(logFile.c_str(), "a");
        if (log) {
            dup2(fileno(log), STDOUT_FILENO);
            dup2(fileno(log), STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit ends the child without running the static
        // destructors it inherited from the test program.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1, so comparing with 0 still reports
    // a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The paths are compared as text, so of 15 and 16 the folder 16 wins. A folder without bin/initdb
// is passed over.
std::string newestBinDir() {
    std::string best;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql")) {
        const std::string bin = (entry.path() / "bin").string();
        if (std::filesystem::exists(bin + "/initdb") && bin > best) best = bin;
    }
    if (best.empty()) throw std::runtime_error("PostgreSQL is not installed (scripts/install-deps)");
    return best;
}

// As root: the command runs as nobody.
std::vector<std::string> asServerUser(std::vector<std::string> command) {
    if (geteuid() != 0) return command;
    std::vector<std::string> wrapped = {"runuser", "-u", "nobody", "--"};
    wrapped.insert(wrapped.end(), command.begin(), command.end());
    return wrapped;
}

void runSql(const std::string& url, const std::string& sql) {
    PGconn* conn = PQconnectdb(url.c_str());
    PGresult* result = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied before PQfinish frees the connection that holds the message. A failed connection also
    // ends here, because PQexec then gives no result with the expected status.
    const std::string error = PQerrorMessage(conn);
    PQclear(result);
    PQfinish(conn);
    if (!ok) throw std::runtime_error("PostgreSQL: " + error);
}

}  // namespace

PostgresCluster& PostgresCluster::shared() {
    static PostgresCluster cluster;
    return cluster;
}

PostgresCluster::PostgresCluster() : binDir_(newestBinDir()) {
    char pattern[] = "/tmp/zorvik-postgres-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a folder for PostgreSQL");
    folder_ = pattern;
    dataDir_ = folder_ + "/data";
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        // mkdtemp makes the folder for its creator alone, so without the change of owner nobody
        // could not create the data folder inside it.
        if (!nobody || chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            throw std::runtime_error("cannot give the PostgreSQL folder to nobody");
    }
    const std::string log = folder_ + "/setup.log";
    if (runProgram(asServerUser({binDir_ + "/initdb", "-D", dataDir_, "-U", "zorvik", "--auth=trust", "-E", "UTF8",
                                 "--locale=C", "--no-sync"}),
                   log) != 0)
        throw std::runtime_error("initdb failed, see " + log);
    port_ = freeLoopbackPort();
    const std::string options = "-p " + std::to_string(port_) + " -k " + folder_ +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200";
    // With -w pg_ctl returns once the server accepts connections, so freshDatabaseUrl() can
    // connect straight away.
    if (runProgram(asServerUser({binDir_ + "/pg_ctl", "-D", dataDir_, "-l", folder_ + "/server.log", "-o", options,
                                 "-w", "start"}),
                   log) != 0)
        throw std::runtime_error("PostgreSQL did not start, see " + folder_);
    running_ = true;
}

PostgresCluster::~PostgresCluster() {
    // Immediate mode skips the closing checkpoint, which data about to be deleted does not need.
    if (running_)
        runProgram(asServerUser({binDir_ + "/pg_ctl", "-D", dataDir_, "-m", "immediate", "-w", "stop"}),
                   folder_ + "/setup.log");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string PostgresCluster::freshDatabaseUrl() {
    const std::string base = "postgresql://zorvik@127.0.0.1:" + std::to_string(port_) + "/";
    const std::string name = "test_" + std::to_string(++databases_);
    runSql(base + "postgres", "CREATE DATABASE " + name);
    return base + name;
}

}  // namespace zorvik::scores::testing
