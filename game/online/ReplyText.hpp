#pragma once
// Reading the score server's short replies, and describing long ones for the log.
#include <cstddef>
#include <string>
#include <string_view>

namespace zorvik {

// Characters as the server counts them: Unicode code points of the UTF-8 text.
std::size_t replyLength(std::string_view reply);

// The text without white space at either end.
std::string_view trimmed(std::string_view text);

// The reply's length and a short beginning, for a log line that stays short whatever came.
std::string replySummary(std::string_view reply);

}  // namespace zorvik
