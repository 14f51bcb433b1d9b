#pragma once
// One FTP request on libcurl, run to its end on the calling thread: TLS required for the login
// and the data (a server without it is left before the login), passive, binary, with time-outs.
#include <atomic>
#include <memory>

#include "engine/services/Ftp.hpp"

namespace engine {

// Downloads beyond this are given up: the game fetches small files.
inline constexpr std::size_t kFtpDownloadLimit = 32u << 20;

// One FTP session: requests run on it in turn reuse its connection while they go to the same
// server with the same login; close() ends it (QUIT).
class FtpSession {
public:
    FtpSession();
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Runs `request`; `abort` set from another thread stops it within a moment.
    FtpResult run(const FtpRequest& request, const std::atomic<bool>& abort);
    void close();

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace engine
