#pragma once
// Where an installed program finds what it ships and what its user configured.
#include <optional>
#include <string>

namespace engine {

// The folder of the running program's own file, links resolved; nothing when it cannot be read.
std::optional<std::string> programDir();

// The folder `relative` to the program's folder when it exists ("../share/zorvik" finds the data
// of an installed tree wherever it was copied), else nothing.
std::optional<std::string> folderBesideProgram(const std::string& relative);

// The user's config file: $XDG_CONFIG_HOME/zorvik/zorvik.toml, else ~/.config/zorvik/zorvik.toml;
// a relative XDG_CONFIG_HOME is ignored as the XDG rules ask. Nothing when no home is known.
std::optional<std::string> userConfigFileFrom(const char* xdgConfigHome, const char* home);
std::optional<std::string> userConfigFile();

}  // namespace engine
