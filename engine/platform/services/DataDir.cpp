/*
 * Picks the data folder and makes sure it exists. openDataDir() takes the command line's folder or
 * asks defaultDataDir(), which reads the environment and leaves the choice to dataDirFrom(); that
 * rule works on plain strings and touches neither environment nor disk.
 */
#include "engine/platform/services/DataDir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

const char* accountHome() {
    const passwd* entry = ::getpwuid(::getuid());
    // Points into storage that a later getpwuid may overwrite, so it has to be copied soon, as
    // dataDirFrom() does.
    return entry ? entry->pw_dir : nullptr;
}

}  // namespace

std::optional<std::string> dataDirFrom(const char* xdgDataHome, const char* home) {
    // With "data" and "/home/u" the relative path is passed over and the result is
    // /home/u/.local/share/zorvik.
    if (isSet(xdgDataHome) && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/zorvik";
    if (isSet(home)) return std::string(home) + "/.local/share/zorvik";
    return std::nullopt;
}

std::optional<std::string> defaultDataDir() {
    const char* home = std::getenv("HOME");
    return dataDirFrom(std::getenv("XDG_DATA_HOME"), isSet(home) ? home : accountHome());
}

std::optional<std::string> openDataDir(const std::string& commandLineDir) {
    std::optional<std::string> dir = commandLineDir.empty() ? defaultDataDir() : commandLineDir;
    if (!dir) {
        Log::error("No data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
        return std::nullopt;
    }
    std::error_code error;
    // A folder that already exists sets no error.
    std::filesystem::create_directories(*dir, error);
    if (error) {
        Log::error("Data folder " + *dir + " cannot be created: " + error.message());
        return std::nullopt;
    }
    if (!std::filesystem::is_directory(*dir, error)) {
        Log::error("Data folder " + *dir + " is not a folder");
        return std::nullopt;
    }
    return dir;
}

}  // namespace engine
