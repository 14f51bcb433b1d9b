#pragma once
// The program's options. Parsing never exits: it returns the options or a message for the user.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zorvik::app {

struct ScreenOption {
    int width = 0, height = 0;  // pixels
};

// A calendar day given with --date, for runs that must see a particular day (the April-fool one).
struct DateOption {
    int year = 0, month = 0, day = 0;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::string> script;  // needs --headless
    std::optional<std::string> dataDir;
    std::optional<std::string> config;
    std::optional<std::uint64_t> seed;
    std::optional<ScreenOption> screen;
    std::optional<double> dt;  // seconds per frame; headless only, usually 1/60
    std::optional<std::string> scene;
    std::optional<std::string> systemLanguage;
    std::optional<DateOption> date;
    std::optional<std::string> deviceId;
};

struct CommandLineError {
    std::string message;
};

// Accepts "--name value" and "--name=value"; an option given twice is refused.
std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& args);

// The one-line synopsis printed with --help and after every command-line error.
const char* usageLine();

// Every option with its value and one line on what it does, for --help.
std::string optionList();

}  // namespace zorvik::app
