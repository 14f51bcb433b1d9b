#include "app/script/ShortNumber.hpp"

#include "engine/core/DecimalText.hpp"

namespace zorvik::app {

std::string shortNumber(float value) { return engine::shortestDecimal(value); }

double tidyNumber(float value) {
    std::string text = shortNumber(value);
    // Finite floats only reach here; their shortest text always reads back.
    return engine::parseDecimalDouble(text).value_or(double(value));
}

}  // namespace zorvik::app
