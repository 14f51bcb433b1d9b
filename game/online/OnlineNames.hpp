#pragma once
// Names and texts of the score server's client that the scene, the menu and the server rely on.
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

// Form fields.
inline constexpr std::string_view kIdUrzadzenia = "IdUrzadzenia";
inline constexpr std::string_view kNajlepszyWynikField = "NajlepszyWynik";
inline constexpr std::string_view kTajnyKod = "TajnyKod";
inline constexpr std::string_view kNazwaUzytkownika = "NazwaUzytkownika";
inline constexpr std::string_view kNazwa = "Nazwa";
inline constexpr std::string_view kHaslo = "Haslo";

// The server's own failure reply.
inline constexpr std::string_view kBladInnyBlad = "BLAD-InnyBlad";
// Registration replies.
inline constexpr std::string_view kOK = "OK";
inline constexpr std::string_view kBladNazwaZajeta = "BLAD-NazwaZajeta";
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
// Bounds of the replies, in characters.
inline constexpr std::size_t kBestTenLimit = 600;
inline constexpr std::size_t kAllPlayersLimit = 10000000;
inline constexpr std::size_t kRegistrationReplyLimit = 200;
// Records on one page of the all-players list.
inline constexpr std::size_t kPageRecords = 500;
// Names are at least this long, and never hold these characters (the score list's separators).
inline constexpr std::size_t kShortestName = 2;
inline constexpr std::string_view kForbiddenNameCharacters = ";|";
// A registered name is shorter than this many characters.
inline constexpr std::size_t kNameLimit = 100;
// An advert chance is shorter than this many characters.
inline constexpr std::size_t kChanceLimit = 4;

}  // namespace zorvik::online
