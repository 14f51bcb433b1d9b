#pragma once
// zorvik-scores [--listen HOST:PORT] [--data-dir DIR] [--config FILE] [admin COMMAND ARGS...]
#include <optional>
#include <string>
#include <vector>

namespace zorvik::scores {

struct CommandLine {
    std::string host = "127.0.0.1";
    int port = 8765;
    // Empty: the game's data folder ($XDG_DATA_HOME/zorvik, else ~/.local/share/zorvik).
    std::string dataDir;
    std::string configPath;
    bool help = false;
    bool version = false;
    // The operator command and its arguments after "admin"; empty when serving.
    std::vector<std::string> admin;
};

struct CommandLineParse {
    std::optional<CommandLine> line;
    std::string error;
};

CommandLineParse parseCommandLine(const std::vector<std::string>& args);

// The data folder the line names, or the default one.
std::string dataDirOf(const CommandLine& line);

extern const char* const kUsage;

}  // namespace zorvik::scores
