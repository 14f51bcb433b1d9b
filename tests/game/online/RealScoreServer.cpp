/*
 * Runs the score server program as a child process on a loopback port, with a fresh temporary
 * folder for its data. The constructor starts it, and a reader thread gathers its standard error
 * into lines_, which mutex_ guards; the port and scheme are picked out of those lines. After that,
 * call() sends it requests, admin() runs the same program on the same folder, and logLine() waits
 * for a line to appear.
 */
#include "tests/game/online/RealScoreServer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <httplib.h>

namespace onlinetest {
namespace {

std::string freshFolder() {
    // mkdtemp replaces the six X's in place, so the string itself becomes the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-scores-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for zorvik-scores");
    return pattern;
}

// argv for execv, over strings that outlive the call.
std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// Runs a program with its standard error into `stderrFd`, or with no output at all when it is -1.
pid_t spawn(std::vector<std::string> args, int stderrFd) {
    // Built before the fork, since the reader thread may be running and the child should then do
    // no more than system calls until execv.
    std::vector<char*> argv = argvOf(args);
    pid_t pid = ::fork();
    if (pid == 0) {
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(stderrFd >= 0 ? stderrFd : quiet, STDERR_FILENO);
        ::dup2(quiet, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace

RealScoreServer::RealScoreServer(const std::string& config) : folder_(freshFolder()) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server starts.
    if (!config.empty()) std::ofstream(folder_ + "/zorvik.toml") << config;
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe for zorvik-scores");
    // Port 0 lets the system choose a free port, which is why it has to be read back from the log.
    pid_ = spawn({ZORVIK_SCORES_BINARY, "--listen", "127.0.0.1:0", "--data-dir", folder_}, fds[1]);
    ::close(fds[1]);
    reader_ = std::thread([this, fd = fds[0]] { readLog(fd); });
    // Its first line names the port it took; give it plenty of time on a loaded machine.
    const std::regex listening("listening on (https?)://127\\.0\\.0\\.1:([0-9]+)/");
    // Up to 3000 waits of 10 ms, about 30 seconds; the lock is released before each sleep so the
    // reader can add lines.
    for (int i = 0; i < 3000 && port_ == 0; ++i) {
        {
            std::lock_guard lock(mutex_);
            for (const std::string& line : lines_)
                if (std::smatch m; std::regex_search(line, m, listening)) {
                    scheme_ = m[1];
                    port_ = std::stoi(m[2]);
                }
        }
        if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (port_ == 0) {
        // A constructor that throws gets no destructor call, and the reader thread must be joined
        // first.
        stop();
        throw std::runtime_error("zorvik-scores did not start");
    }
}

RealScoreServer::~RealScoreServer() { stop(); }

void RealScoreServer::stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // The reader's loop ends when the pipe closes, so the child has to be gone before this join.
    if (reader_.joinable()) reader_.join();
    std::filesystem::remove_all(folder_);
}

void RealScoreServer::readLog(int fd) {
    std::string pending;
    char buffer[4096];
    // A read may end mid-line: "ab\ncd" followed by "e\n" gives the lines "ab" and "cde".
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, std::size_t(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::lock_guard lock(mutex_);
            lines_.push_back(pending.substr(0, end));
        }
    }
    ::close(fd);
}

int RealScoreServer::admin(const std::vector<std::string>& args) const {
    std::vector<std::string> line = {ZORVIK_SCORES_BINARY, "--data-dir", folder_, "admin"};
    line.insert(line.end(), args.begin(), args.end());
    pid_t pid = spawn(line, -1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Gives -1 when a signal ended the command, and 127 when the program could not be executed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string RealScoreServer::call(const std::string& path, const std::multimap<std::string, std::string>& fields) const {
    httplib::Client client("127.0.0.1", port_);
    httplib::Params params(fields.begin(), fields.end());
    httplib::Result result = fields.empty() ? client.Get(path) : client.Post(path, params);
    if (!result || result->status != 200) throw std::runtime_error("zorvik-scores did not answer " + path);
    return result->body;
}

// Searches from the oldest line, so one logged before the call counts too; returns an empty string
// after about 5 seconds without a match.
std::string RealScoreServer::logLine(const std::string& part) const {
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard lock(mutex_);
            for (const std::string& line : lines_)
                if (line.find(part) != std::string::npos) return line;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

}  // namespace onlinetest
