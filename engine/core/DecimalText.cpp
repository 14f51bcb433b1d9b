#include "engine/core/DecimalText.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace engine {
namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && digit(text[at])) ++at;
    return at;
}

// The grammar is checked here; the stream below would be more lenient (leading spaces, "+").
bool isDecimal(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t whole = at;
    at = skipDigits(text, at);
    bool digits = at > whole;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = ++at;
        at = skipDigits(text, at);
        digits = digits || at > fraction;
    }
    if (!digits) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponent = at;
        at = skipDigits(text, at);
        if (at == exponent) return false;
    }
    return at == text.size();
}

template <class T>
std::optional<T> parse(std::string_view text) {
    if (!isDecimal(text)) return std::nullopt;
    // One stream per thread: building a stream and its locale for every number cost more than
    // reading the number (records of many floats are read on every scene's start).
    thread_local std::istringstream in = [] {
        std::istringstream stream;
        stream.imbue(std::locale::classic());
        return stream;
    }();
    in.clear();
    in.str(std::string(text));
    T value{};
    in >> value;
    // Out of range sets the fail bit; the grammar already made sure the whole text was read.
    if (in.fail() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseDecimalDouble(std::string_view text) { return parse<double>(text); }

std::optional<float> parseDecimalFloat(std::string_view text) { return parse<float>(text); }

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

std::string generalDecimal(float value, int significant) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*g", significant, double(value));
    return text;
}

std::string shortestDecimal(float value) {
    if (!std::isfinite(value)) return generalDecimal(value, 1);
    // Nine significant digits always read back as the same float.
    for (int digits = 1; digits < 9; ++digits) {
        std::string text = generalDecimal(value, digits);
        if (std::strtof(text.c_str(), nullptr) == value) return text;
    }
    return generalDecimal(value, 9);
}

#else

std::string generalDecimal(float value, int significant) {
    char text[48];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, significant).ptr;
    return std::string(text, end);
}

std::string shortestDecimal(float value) {
    char text[48];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

#endif

}  // namespace engine
