/*
 * Decodes UTF-8 strictly, one code point at a time; forEachCodePoint advances by the length
 * returned here and stops at 0.
 */
#include "server/rules/Utf8.hpp"

namespace zorvik::scores {
namespace detail {

// The position must lie inside the text. The output is written only on success.
std::size_t decodeOne(std::string_view text, std::size_t at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The least value that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: C5 82 gives (5 << 6) | 2 = 0x142.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

}  // namespace detail

std::optional<std::size_t> codePointCount(std::string_view text) {
    std::size_t count = 0;
    if (!forEachCodePoint(text, [&](char32_t) { ++count; })) return std::nullopt;
    return count;
}

// Counts the bytes that start a code point by skipping those of the form 10xxxxxx: C5 82 C4 85
// gives 2.
std::size_t codePointsOfValid(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace zorvik::scores
