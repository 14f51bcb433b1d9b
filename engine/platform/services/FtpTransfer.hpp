#pragma once
// One FTP request on libcurl, run to its end on the calling thread: TLS required for the login
// and the data (a server without it is left before the login), passive, binary, with time-outs.
#include <atomic>

#include "engine/services/Ftp.hpp"

namespace engine {

// Downloads beyond this are given up: the game fetches small files.
inline constexpr std::size_t kFtpDownloadLimit = 32u << 20;

// Runs `request`; `abort` set from another thread stops it within a moment.
FtpResult runFtpRequest(const FtpRequest& request, const std::atomic<bool>& abort);

}  // namespace engine
