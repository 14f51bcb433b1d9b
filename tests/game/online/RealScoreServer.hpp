#pragma once
// Our own zorvik-scores, started for a test on a free loopback port with its data in a fresh
// folder, stopped and removed at the end.
#include <map>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace onlinetest {

class RealScoreServer {
public:
    // `config`: the text of a zorvik.toml put in its data folder; empty: the local defaults.
    explicit RealScoreServer(const std::string& config = "");
    ~RealScoreServer();
    RealScoreServer(const RealScoreServer&) = delete;
    RealScoreServer& operator=(const RealScoreServer&) = delete;

    std::string base() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Runs `zorvik-scores admin ...` on the same data; its exit status.
    int admin(const std::vector<std::string>& args) const;
    // A form POST or a GET (no fields) straight to a script path, as another device would send it.
    std::string call(const std::string& path, const std::multimap<std::string, std::string>& fields = {}) const;
    // Its data folder (the store lives there).
    const std::string& dataFolder() const { return folder_; }
    // Every line it has logged so far.
    std::vector<std::string> logLines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The first line of its log that holds `part`, waiting a while for it; empty when none came.
    std::string logLine(const std::string& part) const;

private:
    void readLog(int fd);
    void stop();

    std::string folder_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string scheme_;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace onlinetest
