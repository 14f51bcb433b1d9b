#pragma once
// Reading UTF-8 one code point at a time, for choosing fonts and line breaks.
#include <cstddef>
#include <string_view>

namespace engine {

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes it takes
};

// The code point starting at byte `at`; a malformed byte is taken alone as U+FFFD.
CodePoint decodeUtf8(std::string_view text, std::size_t at);

// Ideographs, kana, Hangul and their punctuation: the scripts DejaVu Sans lacks.
bool isCjk(char32_t c);

}  // namespace engine
