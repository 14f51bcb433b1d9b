#include "server/http/RequestLog.hpp"

#include <chrono>
#include <ctime>
#include <unistd.h>

namespace zorvik::scores {
namespace {

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

}  // namespace

RequestLog::RequestLog()
    : sink_([](std::string_view line) {
          // One write per line, so lines of parallel requests never interleave.
          [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
      }) {}

void RequestLog::request(std::string_view method, std::string_view what, int status, std::string_view bytes) {
    std::string line = utcNow();
    line.append(" ").append(method).append(" ").append(what).append(" ").append(std::to_string(status));
    line.append(" ").append(bytes.empty() ? "0" : bytes).append("\n");
    write(line);
}

void RequestLog::note(std::string_view text) { write(utcNow() + " " + std::string(text) + "\n"); }

void RequestLog::write(const std::string& line) {
    std::lock_guard lock(mutex_);
    sink_(line);
}

}  // namespace zorvik::scores
