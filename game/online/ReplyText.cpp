/*
 * Measures, trims and summarises server replies; lengths count code points, not bytes, so accented
 * letters count once.
 */
#include "game/online/ReplyText.hpp"

#include "common/text/Utf8.hpp"

namespace zorvik {
namespace {

constexpr std::size_t kSummaryCharacters = 40;
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

std::size_t replyLength(std::string_view reply) { return text::length(reply); }

std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // For "  ab\n" first is 2 and the last kept index is 3, giving 3 - 2 + 1 = 2 characters.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string replySummary(std::string_view reply) {
    std::size_t length = replyLength(reply);
    std::string summary = std::to_string(length) + " characters";
    if (length == 0) return summary;
    // Cut by characters before it is made printable.
    std::string beginning = text::printable(text::prefix(reply, kSummaryCharacters));
    return summary + ", beginning \"" + beginning + (length > kSummaryCharacters ? "...\"" : "\"");
}

}  // namespace zorvik
