#pragma once
// Reading the score server's short replies, and describing long ones for the log.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// Characters as the server counts them: Unicode code points of the UTF-8 text.
std::size_t replyLength(std::string_view reply);

// The text without white space at either end.
std::string_view trimmed(std::string_view text);

// A decimal whole number in 32-bit range, optionally negative, with nothing else around it.
std::optional<int> wholeNumber(std::string_view text);

// The reply's length and a short beginning, for a log line that stays short whatever came.
std::string replySummary(std::string_view reply);

}  // namespace zorvik
