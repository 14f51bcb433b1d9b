#pragma once
// The one UTF-8 codec of the game and the server. Its rule for bad bytes: a byte that does not
// begin a well-formed sequence (overlong forms, surrogates and values above U+10FFFF are not
// well-formed) is read alone, as U+FFFD. Whoever must refuse such text asks for the strict count.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik::text {

inline constexpr char32_t kReplacement = U'\uFFFD';

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes it takes
};

// The code point starting at byte `at` (< text.size()).
CodePoint decode(std::string_view text, std::size_t at);

// Calls onCodePoint for every code point, a bad byte as U+FFFD; false when there was one.
template <class OnCodePoint>
bool forEachCodePoint(std::string_view text, OnCodePoint&& onCodePoint);

// The number of code points, or nothing when the text is not valid UTF-8.
std::optional<std::size_t> codePointCount(std::string_view text);

// The number of code points of text already known to be valid (a quick count of lead bytes).
std::size_t codePointsOfValid(std::string_view text);

// Characters as people count them: code points, each bad byte one.
std::size_t length(std::string_view text);
// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
// Without its last character; empty stays empty.
std::string_view dropLast(std::string_view text);
// Without control characters (line breaks, tabs, escapes), which a one-line field does not take.
std::string printable(std::string_view text);

namespace detail {
// The byte length of the well-formed sequence at text[at], 0 for a bad byte; fills `out`.
std::size_t decodeOne(std::string_view text, std::size_t at, char32_t& out);
}  // namespace detail

template <class OnCodePoint>
bool forEachCodePoint(std::string_view text, OnCodePoint&& onCodePoint) {
    bool valid = true;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = kReplacement;
        const std::size_t length = detail::decodeOne(text, at, c);
        valid = valid && length != 0;
        onCodePoint(length == 0 ? kReplacement : c);
        at += length == 0 ? 1 : length;
    }
    return valid;
}

}  // namespace zorvik::text
