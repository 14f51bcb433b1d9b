#pragma once
// Names and texts of the score server's client that the scene and the menu rely on (the wire
// itself is common/scores/).
#include <cstddef>
#include <string_view>

namespace zorvik::online {

// The message that asks the client for the server's time (its replies: ControllerMessages.hpp).
inline constexpr std::string_view kCzas = "Czas";

// The leaderboard panels' operations, messages by name on the menu object.
inline constexpr std::string_view kZaladujTOP = "ZaladujTOP";
inline constexpr std::string_view kSprawdzMozliwoscZarejestrowania = "SprawdzMozliwoscZarejestrowania";
inline constexpr std::string_view kSprawdzPoprawnoscWpisaniaNazwy = "SprawdzPoprawnoscWpisaniaNazwy";
inline constexpr std::string_view kZarejestrujUzytkownika = "ZarejestrujUzytkownika";
inline constexpr std::string_view kDeinteraktywujPrzyciskiRejestracji = "DeinteraktywujPrzyciskiRejestracji";
inline constexpr std::string_view kZaladujWszystkieWyniki = "ZaladujWszystkieWyniki";
inline constexpr std::string_view kWczytajStroneRankingu = "WczytajStroneRankingu";
inline constexpr std::string_view kWyczyscWszystkieWyniki = "WyczyscWszystkieWyniki";

// Shown after the name label when the name read brings an overlong reply.
inline constexpr std::string_view kNameError = "ERROR!";
// The advert chance when none could be read: no house advert.
inline constexpr int kNoAdvertChance = 2;
// Language rows of the status lines.
inline constexpr int kRowLoading = 71, kRowNoInternetList = 72, kRowTopTen = 73, kRowChecking = 75, kRowNameTaken = 76,
                     kRowNoInternet = 77, kRowNameTooShort = 78, kRowAlreadyRegistered = 81, kRowRegistered = 82,
                     kRowDownloadError = 85, kRowTimedOut = 89, kRowForbiddenCharacters = 91, kRowRanking = 92;
// A list too long to show, and a cleared all-players list.
inline constexpr std::string_view kListPlaceholder = "... ... ...  ... ... ...";
inline constexpr std::string_view kClearedList = "...";
// Records on one page of the all-players list.
inline constexpr std::size_t kPageRecords = 500;
// Names never hold these characters (the score list's separators); the server's rules decide.
inline constexpr std::string_view kForbiddenNameCharacters = ";|";

}  // namespace zorvik::online
