/*
 * Checks typed codes and reads the amount out of a code file, narrowing one view step by step
 * until parseMoney gets the bare number.
 */
#include "game/support/GiftCode.hpp"

#include "game/storage/Money.hpp"

namespace zorvik {

// Dots and slashes are refused, so an accepted code stays a single name when giftCodePath adds
// ".txt".
bool isValidGiftCode(std::string_view code) {
    if (code.empty() || code.size() > 64) return false;
    for (char c : code) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '-' && c != '_') return false;
    }
    return true;
}

std::optional<std::int64_t> giftCodeAmount(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Without a line break find returns npos, and substr keeps the whole text.
    bytes = bytes.substr(0, bytes.find('\n'));
    constexpr std::string_view blanks = " \t\r";
    std::size_t from = bytes.find_first_not_of(blanks);
    if (from == std::string_view::npos) return std::nullopt;
    bytes = bytes.substr(from, bytes.find_last_not_of(blanks) - from + 1);
    return parseMoney(bytes);
}

}  // namespace zorvik
