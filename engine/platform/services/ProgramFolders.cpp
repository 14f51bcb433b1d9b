/*
 * Finds paths from the running executable and from the environment. The folder lookups start at
 * the link /proc/self/exe and give nothing where it cannot be read, while the config path is only
 * composed, without a check that the file exists.
 */
#include "engine/platform/services/ProgramFolders.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::optional<std::string> programDir() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return std::nullopt;
    return self.parent_path().string();
}

std::optional<std::string> folderBesideProgram(const std::string& relative) {
    const std::optional<std::string> dir = programDir();
    if (!dir) return std::nullopt;
    std::error_code error;
    // weakly_canonical folds ".." away and accepts a missing path, so the directory test below
    // decides: /opt/z/bin with "../share/zorvik" gives /opt/z/share/zorvik.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::path(*dir) / relative, error);
    if (error || !std::filesystem::is_directory(folder, error)) return std::nullopt;
    return folder.string();
}

std::optional<std::string> userConfigFileFrom(const char* xdgConfigHome, const char* home) {
    // An empty variable counts as unset.
    if (isSet(xdgConfigHome) && xdgConfigHome[0] == '/') return std::string(xdgConfigHome) + "/zorvik/zorvik.toml";
    if (isSet(home)) return std::string(home) + "/.config/zorvik/zorvik.toml";
    return std::nullopt;
}

std::optional<std::string> userConfigFile() { return userConfigFileFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

}  // namespace engine
