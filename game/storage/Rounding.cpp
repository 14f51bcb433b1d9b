/*
 * Splits a double at the decimal point and treats an exact half apart from other values.
 */
#include "game/storage/Rounding.hpp"

#include <cmath>

namespace zorvik {

double roundHalfToEven(double value) {
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    const bool positive = value >= 0;
    // Without an exact half the sign picks the direction: 2.6 gives floor(3.1) = 3, -2.6 gives
    // ceil(-3.1) = -3.
    if (fraction != (positive ? 0.5 : -0.5)) return positive ? std::floor(value + 0.5) : std::ceil(value - 0.5);
    if (std::fmod(whole, 2.0) == 0) return whole;
    return positive ? whole + 1 : whole - 1;
}

}  // namespace zorvik
