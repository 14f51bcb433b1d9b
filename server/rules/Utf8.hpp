#pragma once
// UTF-8 text measured in code points, the unit in which names and replies are bounded (the game
// counts the same way).
#include <cstddef>
#include <optional>
#include <string_view>

namespace zorvik::scores {

// Calls onCodePoint for every code point; false when the text is not valid UTF-8 (overlong
// forms, surrogates and values above U+10FFFF are invalid).
template <class OnCodePoint>
bool forEachCodePoint(std::string_view text, OnCodePoint&& onCodePoint);

// The number of code points, or nothing when the text is not valid UTF-8.
std::optional<std::size_t> codePointCount(std::string_view text);

// The number of code points of text already known to be valid.
std::size_t codePointsOfValid(std::string_view text);

namespace detail {
// Decodes one code point at text[at]; returns its byte length, 0 when invalid.
std::size_t decodeOne(std::string_view text, std::size_t at, char32_t& out);
}  // namespace detail

template <class OnCodePoint>
bool forEachCodePoint(std::string_view text, OnCodePoint&& onCodePoint) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = detail::decodeOne(text, at, c);
        if (length == 0) return false;
        onCodePoint(c);
        at += length;
    }
    return true;
}

}  // namespace zorvik::scores
