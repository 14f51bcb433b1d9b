/*
 * Reads the program's arguments into a CommandLine and works out which data folder it means.
 * parseCommandLine goes through the words once, from left to right, and stops at the first mistake
 * with an error text and no line. Words after "admin" are collected unread for the operator
 * commands. dataDirOf is a separate step that turns an empty dataDir into a default from the
 * environment.
 */
#include "server/cli/CommandLine.hpp"

#include <cstdlib>

#include "common/text/Numbers.hpp"

namespace zorvik::scores {

const char* const kUsage =
    "usage: zorvik-scores [--listen HOST:PORT] [--data-dir DIR] [--config FILE]\n"
    "       zorvik-scores [--data-dir DIR] [--config FILE] admin COMMAND\n"
    "       zorvik-scores --help | --version\n"
    "Serves the game's score scripts and the leaderboard page (default 127.0.0.1:8765).\n"
    "Operator commands:\n"
    "  admin list                      registered players, best first: rank, name, score, device,\n"
    "                                  and names that look the same or are banned\n"
    "  admin rename NAME NEW-NAME      gives a player another name\n"
    "  admin remove NAME               deletes a player (the device may register again)\n"
    "  admin ban name NAME | device ID keeps a player out of the lists and its device from scoring\n"
    "  admin unban name NAME | device ID\n"
    "  admin reset-score NAME          sets a player's best score to 0\n"
    "  admin backup FILE               copies the SQLite database while it runs (PostgreSQL: pg_dump)\n"
    "  admin set-advert-chance N       the house-advert chance the game is told (0-999)\n"
    "Every admin command writes an audit line to stderr.\n";

namespace {

// Splits at the last colon, because an IPv6 host has colons of its own: "[::1]:8765" gives "[::1]"
// and 8765, and the brackets are then dropped to leave "::1". A text with no colon or nothing
// before it, such as ":80", is refused.
std::optional<std::pair<std::string, int>> parseListen(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::optional<int> port = text::parseWhole<int>(std::string_view(text).substr(colon + 1));
    if (!port || *port < 0 || *port > 65535) return std::nullopt;
    return std::pair{host, *port};
}

}  // namespace

CommandLineParse parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool admin = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before the options, so in `admin list --help` the word "--help" goes to the
        // command and does not set help.
        if (admin) {
            line.admin.push_back(arg);
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--version") {
            line.version = true;
            continue;
        }
        if (arg == "admin") {
            admin = true;
            continue;
        }
        if (arg != "--listen" && arg != "--data-dir" && arg != "--config") return {std::nullopt, "unknown option " + arg};
        // Must come before the ++i below, which would otherwise read past the end when an option
        // is the last word.
        if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
        const std::string& value = args[++i];
        if (arg == "--listen") {
            const auto address = parseListen(value);
            if (!address) return {std::nullopt, "--listen wants HOST:PORT (port 0-65535), not " + value};
            line.host = address->first;
            line.port = address->second;
        } else if (arg == "--data-dir") {
            if (value.empty()) return {std::nullopt, "--data-dir needs a folder"};
            line.dataDir = value;
        } else {
            if (value.empty()) return {std::nullopt, "--config needs a file"};
            line.configPath = value;
        }
    }
    if (admin && line.admin.empty()) return {std::nullopt, "admin needs a command"};
    return {line, {}};
}

std::string dataDirOf(const CommandLine& line) {
    // A folder named on the line is used exactly as given; only the defaults get a subfolder. With
    // XDG_DATA_HOME=/srv/data the result is /srv/data/zorvik. A variable that is set but empty
    // counts as unset, and with neither variable the current folder is used.
    if (!line.dataDir.empty()) return line.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zorvik";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zorvik";
    return ".";
}

}  // namespace zorvik::scores
