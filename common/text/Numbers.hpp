#pragma once
// Numbers to and from text, the same way on every toolchain and in every locale: "." is the
// decimal separator and the whole text must be the number (no spaces, no "+" in front, no comma).
// Some standard libraries lack floating-point std::from_chars, so decimals are not read with it.
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik::text {

// Decimal digits, with a leading minus for a signed type; a value beyond the type is refused.
template <std::integral T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// `value`'s decimal digits written at `at`, at most 20 characters; returns their end. The few
// digits of a pixel or a frame's length go out without std::to_chars' general loop.
inline char* writeWhole(char* at, long long value) {
    if (value < 0 || value >= 10000) return std::to_chars(at, at + 20, value).ptr;
    const auto v = unsigned(value);
    if (v >= 1000) *at++ = char('0' + v / 1000);
    if (v >= 100) *at++ = char('0' + v / 100 % 10);
    if (v >= 10) *at++ = char('0' + v / 10 % 10);
    *at++ = char('0' + v % 10);
    return at;
}

// An optional "-", digits with an optional fraction (".5" and "5." too), an optional exponent
// ("e-3", "E+07"). No hexadecimal, no infinities or NaN; a value beyond the type is refused.
std::optional<double> parseDecimalDouble(std::string_view text);
std::optional<float> parseDecimalFloat(std::string_view text);

// For people and JSON: the shortest decimal that reads back as the same float, so -9.1f shows as
// -9.1 and not -9.100000381469727; and the double nearest to that decimal.
std::string shortestText(float value);
double tidyNumber(float value);

// As the store keeps floats: the general form with at most 7 significant digits
// (12.5 -> "12.5", 111111 -> "111111", 1e7 -> "1e+07"); the reader takes that, any decimal, and
// the texts written for infinities and NaN.
std::string formatFloat(float value);
std::optional<float> parseFloat(std::string_view text);

// The whole number a float stands for, the fraction dropped; beyond the int range it stops at the
// range's end, and NaN is 0.
int wholeNumber(float value);

}  // namespace zorvik::text
