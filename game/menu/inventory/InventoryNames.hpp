#pragma once
// Names the menu inventory and its pictures look up in "Menu Startowe".
#include <string_view>

namespace zorvik::inventory {

inline constexpr std::string_view kMenuScene = "Menu Startowe";
// The menu controller's object, told to redraw the money after a sale.
inline constexpr std::string_view kMenuController = "Funkcje+AktualnaWersja";
// The detail view's price text and sell button.
inline constexpr std::string_view kCenaPrzedmiotu = "CenaPrzedmiotu";
inline constexpr std::string_view kSprzedajPrzycisk = "SprzedajPrzycisk";
// Count labels are named after their picture's clone with this added.
inline constexpr std::string_view kCountLabelSuffix = "ILOSC";
inline constexpr std::string_view kPictureTag = "EKWIPUNEK";

}  // namespace zorvik::inventory
