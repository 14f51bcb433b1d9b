#pragma once
// Where the game keeps its store, its log and every file it writes by name.
#include <optional>
#include <string>

namespace engine {

// The data folder when no --data-dir is given: $XDG_DATA_HOME/zorvik, else
// $HOME/.local/share/zorvik (the account's home when HOME is unset). Nothing when no home is known.
std::optional<std::string> defaultDataDir();

// The same rule over given environment values; null or empty means unset, and a relative
// XDG_DATA_HOME is ignored as the XDG rules ask.
std::optional<std::string> dataDirFrom(const char* xdgDataHome, const char* home);

// The folder to use: `commandLineDir` when not empty, else the default; created with its parents.
// Nothing (and an error in the log) when it cannot be found or created.
std::optional<std::string> openDataDir(const std::string& commandLineDir);

}  // namespace engine
