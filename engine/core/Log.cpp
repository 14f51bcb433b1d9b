/*
 * Sends a line to stderr, to an optional file and to every living capture, in that order. The two
 * sinks and the capture list are statics shared by the whole process; a capture joins the list
 * when built and leaves it when destroyed.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

struct Sinks {
    std::ofstream file;
    bool echo = true;
};

// Built on first use, so a line logged from another static's constructor still finds it ready.
Sinks& sinks() {
    static Sinks s;
    return s;
}

}  // namespace

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

std::vector<Log::Capture*>& Log::captures() {
    static std::vector<Capture*> list;
    return list;
}

void Log::write(LogLevel level, std::string_view text) {
    Sinks& s = sinks();
    // A string_view need not end in a null byte, so its length goes along as the precision, which
    // printf takes as an int.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
    if (s.file.is_open()) {
        s.file << '[' << levelName(level) << "] " << text << '\n';
        // Flushed at each line, so what was logged survives a crash of the process.
        s.file.flush();
    }
    for (Capture* c : captures()) c->lines_.push_back({level, std::string(text)});
}

void Log::openFile(const std::string& path) {
    Sinks& s = sinks();
    // Opening a stream that is already open fails, so the old file goes first.
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::setEcho(bool echo) { sinks().echo = echo; }

Log::Capture::Capture() { captures().push_back(this); }

Log::Capture::~Capture() {
    auto& list = captures();
    // Erased by address, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Log::Capture::contains(std::string_view text) const { return count(text) > 0; }

bool Log::Capture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

// Compares whole lines: "disk" does not count "disk full".
int Log::Capture::count(std::string_view text) const {
    return int(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine
