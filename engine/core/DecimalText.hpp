#pragma once
// Decimal numbers read from texts the same way on every toolchain and in every locale: "." is the
// separator, and the whole text must be the number. (Some standard libraries lack floating-point
// std::from_chars, so this does not use it.)
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An optional "-", digits with an optional fraction (".5" and "5." too), an optional exponent
// ("e-3", "E+07"). No spaces, no "+" in front, no comma, no hexadecimal, no infinities or NaN;
// a value beyond the type's range is refused.
std::optional<double> parseDecimalDouble(std::string_view text);
std::optional<float> parseDecimalFloat(std::string_view text);

// A float as std::to_chars writes it: the shortest text that reads back as the same value, or
// in its general form with `significant` digits. (libc++ 13, the browser build's, lacks the
// floating-point std::to_chars; there printf's forms stand in, which read back the same.)
std::string shortestDecimal(float value);
std::string generalDecimal(float value, int significant);

}  // namespace engine
