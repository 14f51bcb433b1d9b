#pragma once
// The sections of the config file that only the game reads, so the server can tell a misspelt
// section ("[score]") from one of the game's and warn about it.
#include <array>
#include <string_view>

namespace zorvik::config {

inline constexpr std::array<std::string_view, 6> kGameSections = {"ftp", "ads", "video", "guards", "developer", "links"};

}  // namespace zorvik::config
