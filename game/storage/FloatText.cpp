#include "game/storage/FloatText.hpp"

#include <charconv>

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

}  // namespace zorvik
