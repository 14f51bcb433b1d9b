#include "game/storage/FloatText.hpp"

#include <charconv>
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

}  // namespace zorvik
