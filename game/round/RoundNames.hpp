#pragma once
// Names the round shares with its scene and with other behaviours: objects and templates looked
// up by name, tags, and messages sent or received by name. A typo here is a compile error.
#include <string_view>

#include "game/shared/ControllerMessages.hpp"

namespace zorvik::names {

// Objects of "POZIOM1".
inline constexpr std::string_view kLopata = "Lopata";                   // the shovel, carries the round
inline constexpr std::string_view kVID = "VID";                         // the reading beside the detector
inline constexpr std::string_view kEkwipunekPauza = "Ekwipunek / Pauza";  // the control of the screen
// Buried finds of the scene: "Przedmiot" + number + " (1)"; the extra ones "Dodatkowy" + batch + clone.
inline constexpr std::string_view kPrzedmiot = "Przedmiot", kSceneFindSuffix = " (1)";
inline constexpr std::string_view kDodatkowy = "Dodatkowy";
// The picture resource of each detector head: "Zorvik" + (number + 1).
inline constexpr std::string_view kHeadSprite = "Zorvik";

// Tags.
inline constexpr std::string_view kNieWykopuj = "NieWykopuj";  // never dug

// Messages the round controller receives.
inline constexpr std::string_view kUstawJezykMessage1 = "UstawJezykMessage1";
inline constexpr std::string_view kUstawJezykMessage2 = "UstawJezykMessage2";
inline constexpr std::string_view kAkcjaDlaHomeButtonPauza = controller::kAkcjaDlaHomeButtonPauza;
inline constexpr std::string_view kAkcjaDlaHomeButtonPowrot = controller::kAkcjaDlaHomeButtonPowrot;
inline constexpr std::string_view kWyjdzDoMenuZapytanie = "WyjdzDoMenuZapytanie";
inline constexpr std::string_view kWyjdzDoMenu = "WyjdzDoMenu";
inline constexpr std::string_view kZakonczKoniecGry = "ZakonczKoniecGry";
inline constexpr std::string_view kPrzelaczLopate = "PrzelaczLopate";
inline constexpr std::string_view kWYSWIETL = "WYSWIETL";
inline constexpr std::string_view kAktualizujWidocznoscWykrywacza = "AktualizujWidocznoscWykrywacza";
inline constexpr std::string_view kAktualizujWidocznoscMinimapki = "AktualizujWidocznoscMinimapki";
inline constexpr std::string_view kZakopanoZiemie = "ZakopanoZiemie";

// The message the minimap receives.
inline constexpr std::string_view kWklejZnaczekPrzedmiotu = "WklejZnaczekPrzedmiotu";

}  // namespace zorvik::names
