#pragma once
// What the server accepts from a client: player names, scores, device identifiers and the access
// code. The game checks names too, but only as a courtesy to the player; these rules decide.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik::scores {

// A registered name: 2 to 20 code points of valid UTF-8, none of them ";", "|" or ":" (they
// separate the score list) nor a control character.
inline constexpr std::size_t kShortestName = 2;
inline constexpr std::size_t kLongestName = 20;

enum class NameProblem { None, Length, Characters, Encoding };

NameProblem checkName(std::string_view name);

// The short text the registration answers for a refused name; the game shows it as it is.
std::string_view refusalText(NameProblem problem);

// The text answered when the device already has a name.
inline constexpr std::string_view kDeviceHasNameText = "This device already has a registered name.";

// Scores are kept within 0 to 250000: a larger or negative score is not credible and counts as 0.
inline constexpr std::int32_t kHighestScore = 250000;

// The score a form field carries after that bound; nothing when it is not a decimal integer.
std::optional<std::int32_t> credibleScore(std::string_view text);

// A device identifier: 1 to 128 bytes of valid UTF-8 without control characters.
bool isDeviceId(std::string_view text);

// Compares a sent code with the configured one in time that does not depend on where they differ.
bool isAccessCode(std::string_view sent, std::string_view expected);

}  // namespace zorvik::scores
