/*
 * Converts frame lengths between seconds, whole units of a hundredth of a millisecond, and text. A
 * quantised length and a length read back from text both come from the same integer divided by the
 * same constant, so a quantised frame survives the trip through text bit for bit.
 */
#include "engine/core/FrameTime.hpp"

#include <cmath>

#include "common/text/Numbers.hpp"

namespace engine {
namespace {

double ofUnits(long long units) { return double(units) / kFrameTimeUnitsPerSecond; }

}  // namespace

double quantisedFrameSeconds(double seconds) { return ofUnits(std::llround(seconds * kFrameTimeUnitsPerSecond)); }

char* writeFrameMilliseconds(char* at, double seconds) {
    const long long units = std::llround(seconds * kFrameTimeUnitsPerSecond);
    // 1667 units give 16 and 67, written "16.67"; 1650 gives "16.5" and 1700 just "17".
    at = zorvik::text::writeWhole(at, units / 100);
    const long long hundredths = units % 100;
    if (hundredths != 0) {
        *at++ = '.';
        *at++ = char('0' + hundredths / 10);
        if (hundredths % 10 != 0) *at++ = char('0' + hundredths % 10);
    }
    return at;
}

std::string frameMillisecondsText(double seconds) {
    char text[kFrameMillisecondsRoom];
    return std::string(text, writeFrameMilliseconds(text, seconds));
}

std::optional<double> frameSecondsFromMilliseconds(std::string_view text) {
    long long units = 0;
    int decimals = -1;
    constexpr long long kMostUnits = 100000LL * 1000;  // a frame of 1000 s is no frame
    for (char c : text) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || decimals == 2) return std::nullopt;
        units = units * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
        // Tested after each digit, so a text of any length is refused long before `units` could
        // overflow.
        if (units > kMostUnits) return std::nullopt;
    }
    if (text.empty() || text.back() == '.' || text.front() == '.') return std::nullopt;
    // Pads to hundredths: "16.5" holds 165 with one decimal and becomes 1650, while "17" is
    // multiplied twice to 1700.
    for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) units *= 10;
    if (units == 0) return std::nullopt;
    return ofUnits(units);
}

}  // namespace engine
