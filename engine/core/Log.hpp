#pragma once
// The engine log: three levels, every line to stderr and to a log file; tests can capture lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Appends every line to this file as well (the data folder's zorvik.log); empty path closes it.
    static void openFile(const std::string& path);
    // Lines go to stderr unless silenced (tests that expect errors silence them).
    static void setEcho(bool echo);

    // Every line written while a capture lives is recorded in it; captures nest.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& lines() const { return lines_; }
        bool contains(std::string_view text) const;
        bool contains(LogLevel level, std::string_view text) const;
        int count(std::string_view text) const;

    private:
        friend class Log;
        std::vector<LogLine> lines_;
    };

private:
    static std::vector<Capture*>& captures();
};

const char* levelName(LogLevel level);

}  // namespace engine
