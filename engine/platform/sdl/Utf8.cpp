/*
 * Decodes one code point per call, leaving the caller to step on by the returned length, and sorts
 * code points by script range.
 */
#include "engine/platform/sdl/Utf8.hpp"

namespace engine {

CodePoint decodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80            ? 1
                               : (lead >> 5) == 0x6   ? 2
                               : (lead >> 4) == 0xE   ? 3
                               : (lead >> 3) == 0x1E  ? 4
                                                      : 0;
    // An unusable lead byte or a sequence cut off by the end still has length 1, so a caller's
    // loop moves on. `at` must lie inside the text.
    if (length == 0 || at + length > text.size()) return {U'\uFFFD', 1};
    // The mask strips the length bits from the lead: E3 81 82 starts as 3, then becomes C1 and
    // finally U+3042.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 0x2) return {U'\uFFFD', 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

bool isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)      // Hangul jamo
           || (c >= 0x2E80 && c <= 0x9FFF)   // radicals, CJK punctuation, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)   // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // vertical forms
           || (c >= 0xFF00 && c <= 0xFFEF)   // full-width and half-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace engine
