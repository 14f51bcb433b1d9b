#include "game/storage/FloatText.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/DecimalText.hpp"

namespace zorvik {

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
    return engine::parseDecimalFloat(text);
}

int wholeNumber(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is the first float past INT_MAX; -2^31 is INT_MIN itself.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return int(value);
}

}  // namespace zorvik
