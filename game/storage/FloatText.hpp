#pragma once
// Floats as stored texts: the general form with at most 7 significant digits and "." as the
// decimal separator whatever the locale, so a store moves between devices unchanged.
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// 12.5 -> "12.5", -3 -> "-3", 111111 -> "111111", 1e7 -> "1e+07".
std::string formatFloat(float value);

// Accepts everything formatFloat writes (and any plain decimal or exponent form); the whole text
// must be the number: no spaces, no "+", no comma.
std::optional<float> parseFloat(std::string_view text);

// The whole number a float stands for, the fraction dropped; beyond the int range it stops at the
// range's end, and NaN is 0.
int wholeNumber(float value);

}  // namespace zorvik
