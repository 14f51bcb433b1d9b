#pragma once
// What the operator should hear at start although the server can run: a section of the config
// file that neither the server nor the game knows (a misspelt "[score]" would leave the
// built-in values in force), and the built-in script suffix or access code in use, which are
// no secret.
#include <string>
#include <string_view>
#include <vector>

#include "server/config/ServerSettings.hpp"

namespace zorvik::scores {

// `source` the config file the settings came from; empty for the defaults.
std::vector<std::string> startupWarnings(const ServerSettings& settings, const std::string& source);

}  // namespace zorvik::scores
