#pragma once
// What the server accepts from a client: player names, scores, device identifiers and the access
// code. The game checks names too, but only as a courtesy to the player; these rules decide.
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/scores/Protocol.hpp"

namespace zorvik::scores {

// A registered name: kShortestName to kLongestName code points of valid UTF-8, none of them ";",
// "|" or ":" (they separate the score list) nor a control character.

enum class NameProblem { None, Length, Characters, Encoding };

NameProblem checkName(std::string_view name);

// The short text the registration answers for a refused name; the game shows it as it is.
std::string_view refusalText(NameProblem problem);

// The text answered when the device already has a name.
inline constexpr std::string_view kDeviceHasNameText = "This device already has a registered name.";

// The score a form field carries after the bound kHighestScore; nothing when it is not a decimal integer.
std::optional<std::int32_t> credibleScore(std::string_view text);

// A device identifier: 1 to 128 bytes of valid UTF-8 without control characters.
bool isDeviceId(std::string_view text);

// Compares a sent code with the configured one in time that does not depend on where they differ.
bool isAccessCode(std::string_view sent, std::string_view expected);

}  // namespace zorvik::scores
