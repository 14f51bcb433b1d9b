#pragma once
// The game's scenes by name, and the tags the scenes give their objects, once.
#include <string_view>

namespace zorvik {

inline constexpr std::string_view kBootScene = "Boot";
inline constexpr std::string_view kMenuScene = "Menu Startowe";
inline constexpr std::string_view kRoundScene = "POZIOM1";
inline constexpr std::string_view kGameOverScene = "Koniec gry";

namespace tags {
// Hidden while the round's inventory screen is up.
inline constexpr std::string_view kUkrywaneWEkwipunku = "UkrywaneWEkwipunku";
// The inventory screen's panel.
inline constexpr std::string_view kEkwipunek = "EKWIPUNEK";
}  // namespace tags

}  // namespace zorvik
