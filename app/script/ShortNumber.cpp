#include "app/script/ShortNumber.hpp"

#include <charconv>

#include "engine/core/DecimalText.hpp"

namespace zorvik::app {

std::string shortNumber(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

double tidyNumber(float value) {
    std::string text = shortNumber(value);
    // Finite floats only reach here; their shortest text always reads back.
    return engine::parseDecimalDouble(text).value_or(double(value));
}

}  // namespace zorvik::app
