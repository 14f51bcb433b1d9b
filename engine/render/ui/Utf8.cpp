/*
 * Finds character borders by telling continuation bytes (10xxxxxx) from the bytes that start a
 * character; nothing here checks that the input is well formed.
 */
#include "engine/render/ui/Utf8.hpp"

namespace engine::utf8 {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c)) ++n;
    return n;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    // Cuts where character count + 1 starts: "aéb" with count 2 stops at b, index 3, as é takes
    // two bytes.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!continuation(text[i]) && seen++ == count) return text.substr(0, i);
    return text;
}

std::string_view dropLast(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && continuation(text[end - 1])) --end;
    return text.substr(0, end > 0 ? end - 1 : 0);
}

std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // Compared unsigned, so the bytes of multi-byte characters, 0x80 and up, pass.
        if (u >= 0x20 && u != 0x7F) out += c;
    }
    return out;
}

}  // namespace engine::utf8
