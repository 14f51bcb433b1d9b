/*
 * Copies a text byte by byte and escapes control bytes, so a newline becomes \x0a; bytes from 0x80
 * up, as in UTF-8, pass unchanged.
 */
#include "app/Printable.hpp"

#include <cstdio>

namespace zorvik::app {

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        // Four characters and the closing zero.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

}  // namespace zorvik::app
