#pragma once
// The FTP client of the platform: one worker thread runs the queued requests in order, so no
// transfer ever holds up a frame; results wait for the game to poll them. A request with
// moreFollow keeps its session for the next one.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/services/FtpTransfer.hpp"
#include "engine/services/Ftp.hpp"

namespace engine {

class CurlFtp final : public Ftp {
public:
    CurlFtp();
    // Aborts what runs, drops what waits and joins the worker.
    ~CurlFtp() override;
    CurlFtp(const CurlFtp&) = delete;
    CurlFtp& operator=(const CurlFtp&) = delete;

    FtpTicket submit(FtpRequest request) override;
    std::optional<FtpResult> poll(FtpTicket ticket) override;
    void abort(FtpTicket ticket) override;
    bool busy() const override;

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<FtpTicket, FtpRequest>> queue_;
    std::map<std::uint64_t, FtpResult> results_;
    FtpTicket running_;
    std::atomic<bool> abortRunning_{false};
    bool stopping_ = false;
    std::uint64_t nextTicket_ = 1;
    FtpSession session_;  // the worker's alone
    std::thread worker_;
};

}  // namespace engine
