#include "game/storage/FloatText.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace zorvik {

std::string formatFloat(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    (void)error;  // 32 characters hold any float in this form
    return std::string(text, end);
}

std::optional<float> parseFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int wholeNumber(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is the first float past INT_MAX; -2^31 is INT_MIN itself.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return int(value);
}

}  // namespace zorvik
