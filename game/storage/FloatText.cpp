#include "game/storage/FloatText.hpp"

#include <cmath>
#include <limits>

#include "engine/core/DecimalText.hpp"

namespace zorvik {

std::string formatFloat(float value) { return engine::generalDecimal(value, 7); }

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
