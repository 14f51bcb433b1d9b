#pragma once
// Names and texts of the score server's client that the scene, the menu and the server rely on.
#include <string_view>

namespace zorvik::online {

// The menu object that carries the client and receives its replies.
inline constexpr std::string_view kMenuObject = "Funkcje+AktualnaWersja";

// Messages: the one the client handles, and those it sends to its own object.
inline constexpr std::string_view kCzas = "Czas";
inline constexpr std::string_view kUstawSzanseNaMojaReklame = "UstawSzanseNaMojaReklame";
inline constexpr std::string_view kWczytajCzas = "WczytajCzas";
inline constexpr std::string_view kBladWczytywaniaCzasu = "BladWczytywaniaCzasu";

// Form fields.
inline constexpr std::string_view kIdUrzadzenia = "IdUrzadzenia";
inline constexpr std::string_view kNajlepszyWynikField = "NajlepszyWynik";
inline constexpr std::string_view kTajnyKod = "TajnyKod";

// The server's own failure reply.
inline constexpr std::string_view kBladInnyBlad = "BLAD-InnyBlad";
// Shown after the name label when the name read brings an overlong reply.
inline constexpr std::string_view kNameError = "ERROR!";
// The advert chance when none could be read: no house advert.
inline constexpr int kNoAdvertChance = 2;
// Language row: another download error, try again.
inline constexpr int kRowDownloadError = 85;
// A registered name is shorter than this many characters.
inline constexpr std::size_t kNameLimit = 100;
// An advert chance is shorter than this many characters.
inline constexpr std::size_t kChanceLimit = 4;

}  // namespace zorvik::online
