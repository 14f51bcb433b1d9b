#include "server/http/RequestLog.hpp"

#include <chrono>
#include <ctime>
#include <unistd.h>

namespace zorvik::scores {
namespace {

// The time of day, formatted once a second per thread.
std::string utcNow() {
    thread_local std::time_t formatted = -1;
    thread_local std::string text;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (now != formatted) {
        std::tm parts{};
        gmtime_r(&now, &parts);
        char buffer[32];
        text.assign(buffer, std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts));
        formatted = now;
    }
    return text;
}

}  // namespace

RequestLog::RequestLog()
    : sink_([](std::string_view line) {
          // One write per line: lines of parallel requests never interleave, and need no lock.
          [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
      }) {}

void RequestLog::request(std::string_view method, std::string_view what, int status, std::string_view bytes) {
    std::string line = utcNow();
    line.append(" ").append(method).append(" ").append(what).append(" ").append(std::to_string(status));
    line.append(" ").append(bytes.empty() ? "0" : bytes).append("\n");
    write(line);
}

void RequestLog::note(std::string_view text) { write(utcNow() + " " + std::string(text) + "\n"); }

void RequestLog::write(const std::string& line) { sink_(line); }

}  // namespace zorvik::scores
