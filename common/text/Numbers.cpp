#include "common/text/Numbers.hpp"

#include <cctype>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace zorvik::text {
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

std::string shortestText(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

double tidyNumber(float value) {
    // Finite floats only reach here; their shortest text always reads back.
    return parseDecimalDouble(shortestText(value)).value_or(double(value));
}

std::string formatFloat(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    (void)error;  // 32 characters hold any float in this form
    return std::string(text, end);
}

std::optional<float> parseFloat(std::string_view text) {
    // The texts formatFloat writes for what is not a finite number.
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text == "nan" || text == "-nan") return std::numeric_limits<float>::quiet_NaN();
    return parseDecimalFloat(text);
}

int wholeNumber(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is the first float past INT_MAX; -2^31 is INT_MIN itself.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return int(value);
}

}  // namespace zorvik::text
