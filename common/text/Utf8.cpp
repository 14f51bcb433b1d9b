/*
 * Decodes UTF-8 and counts, cuts and filters text. decodeOne checks one sequence and gives length
 * 0 for a bad byte; decode turns that into a replacement of length 1, so loops stepping by its
 * length always advance. The views from prefix and dropLast point into the caller's text, which
 * must outlive them.
 */
#include "common/text/Utf8.hpp"

namespace zorvik::text {
namespace detail {

std::size_t decodeOne(std::string_view text, std::size_t at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The least value that needs this many bytes: C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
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
    // Must come before the loop, which reads up to text[at + length - 1].
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Six bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

}  // namespace detail

CodePoint decode(std::string_view text, std::size_t at) {
    char32_t c = 0;
    const std::size_t length = detail::decodeOne(text, at, c);
    if (length == 0) return {kReplacement, 1};
    return {c, length};
}

std::optional<std::size_t> codePointCount(std::string_view text) {
    std::size_t count = 0;
    if (!forEachCodePoint(text, [&](char32_t) { ++count; })) return std::nullopt;
    return count;
}

std::size_t codePointsOfValid(std::string_view text) {
    std::size_t count = 0;
    // Skips continuation bytes (10xxxxxx), so a stray 0x80 counts 0 here but 1 in length().
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    forEachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) at += decode(text, at).length;
    return text.substr(0, at);
}

std::string_view dropLast(std::string_view text) {
    std::size_t last = 0;
    // `last` trails one step behind `at`, ending on the final character's first byte.
    for (std::size_t at = 0; at < text.size(); at += decode(text, at).length) last = at;
    return text.substr(0, last);
}

std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // Bytes of multi-byte sequences are all 0x80 or above, so this bytewise test never splits
        // one.
        if (u >= 0x20 && u != 0x7F) out += c;
    }
    return out;
}

}  // namespace zorvik::text
