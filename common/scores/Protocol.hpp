#pragma once
// The score server's wire, as both ends read it: the form fields, the replies, the bounds of
// replies, names and scores, and the forms of the two shared secrets with their local values.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorvik::scores {

// Form fields of the scripts (Scripts.hpp says which script takes which, in which order).
inline constexpr std::string_view kDeviceIdField = "IdUrzadzenia";
inline constexpr std::string_view kBestScoreField = "NajlepszyWynik";
inline constexpr std::string_view kAccessCodeField = "TajnyKod";
inline constexpr std::string_view kUserNameField = "NazwaUzytkownika";
inline constexpr std::string_view kNameField = "Nazwa";
inline constexpr std::string_view kPasswordField = "Haslo";

// The server's failure of any script.
inline constexpr std::string_view kServerFailed = "BLAD-InnyBlad";
// The registration's answers (a refused name is answered with the rule's own words).
inline constexpr std::string_view kRegistered = "OK";
inline constexpr std::string_view kNameTaken = "BLAD-NazwaZajeta";
// The name check's answer for a taken name (the game reads any text but "" as taken).
inline constexpr std::string_view kTaken = "ZAJETA";

// Bounds of the replies, in code points: the best ten and the list of every player (the game
// refuses a longer list), the registration's answer, a registered name, an advert chance (the
// game takes only shorter ones).
inline constexpr std::size_t kBestTenLimit = 600;
inline constexpr std::size_t kBestTenCount = 10;
inline constexpr std::size_t kAllPlayersLimit = 10'000'000;
inline constexpr std::size_t kRegistrationReplyLimit = 200;
inline constexpr std::size_t kNameLimit = 100;
inline constexpr std::size_t kChanceLimit = 4;

// A registered name has 2 to 20 code points.
inline constexpr std::size_t kShortestName = 2;
inline constexpr std::size_t kLongestName = 20;

// Scores are kept within 0 to 250000: a larger or negative score is not credible and counts as 0.
inline constexpr std::int32_t kHighestScore = 250000;

// The suffix between a protected script's base name and ".php": 42 ASCII letters and digits.
// The access code sent as kAccessCodeField: 45 ASCII letters.
inline constexpr std::size_t kScriptSuffixLength = 42;
inline constexpr std::size_t kAccessCodeLength = 45;
bool isScriptSuffixForm(std::string_view text);
bool isAccessCodeForm(std::string_view text);

// The values of the local setup, which the game and the server meet on without a config file.
inline constexpr std::string_view kLocalScriptSuffix = "LokalnySerwerWynikowZorvik0123456789abcdef";
inline constexpr std::string_view kLocalAccessCode = "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc";

}  // namespace zorvik::scores
