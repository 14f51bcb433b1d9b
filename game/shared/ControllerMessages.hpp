#pragma once
// Messages that subsystems below a scene's controller send up to it: to the menu's controller
// (Przycisk2 on "Funkcje+AktualnaWersja") and the round's (Wykopywanie on "Lopata"). A sender may
// not include the floor of the controller it tells, so the names live here, on the floor both reach.
#include <string_view>

namespace zorvik::controller {

// To the menu's controller: the texts follow the language again (after a gift code, a sale).
inline constexpr std::string_view kAktualizacjaJezyka = "AktualizacjaJezyka";
// To the menu's controller, from the score client beside it: the server's time, its failure, the
// house advert's chance.
inline constexpr std::string_view kWczytajCzas = "WczytajCzas";
inline constexpr std::string_view kBladWczytywaniaCzasu = "BladWczytywaniaCzasu";
inline constexpr std::string_view kUstawSzanseNaMojaReklame = "UstawSzanseNaMojaReklame";
// To the round's controller, from the pause watch: the app lost or got back the screen.
inline constexpr std::string_view kAkcjaDlaHomeButtonPauza = "AkcjaDlaHomeButtonPauza";
inline constexpr std::string_view kAkcjaDlaHomeButtonPowrot = "AkcjaDlaHomeButtonPowrot";

}  // namespace zorvik::controller
