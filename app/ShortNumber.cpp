/*
 * Gives a float its shortest decimal text that reads back as the same float, and the double which
 * that text spells: 0.1f becomes 0.1, not 0.10000000149.
 */
#include "app/ShortNumber.hpp"

#include <charconv>

namespace zorvik::app {

std::string shortNumber(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

double tidyNumber(float value) {
    std::string text = shortNumber(value);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

}  // namespace zorvik::app
