/*
 * Does the battery's arithmetic, without any state of its own. Charge is expressed as seconds
 * still missing, where 0 means full. missingAtAnswer gives the starting figure, missingNow counts
 * it down by the clock, and the start threshold and segments compare the result with fifths of the
 * full time.
 */
#include "game/menu/battery/BatteryRules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "game/storage/Rounding.hpp"

namespace zorvik {
namespace {

using Int32 = std::numeric_limits<std::int32_t>;

double fifth(int fullTime) { return double(fullTime) / 5.0; }

std::int64_t truncated(double value) {
    constexpr double kLimit = 9.2e18;  // inside the 64-bit range, far beyond any charge time
    // Clamped first, because converting an out-of-range double to an integer is undefined.
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

int clockSeconds(float t) {
    const double rounded = roundHalfToEven(t);
    return static_cast<int>(std::clamp(rounded, double(Int32::min()), double(Int32::max())));
}

std::int64_t roundCost(int fullTime, int roundMinutes) {
    // Each five minutes cost a fifth: 1000 seconds and 10 minutes give 400.
    return truncated(double(float(fullTime) / 5.0f * (float(roundMinutes) / 5.0f)));
}

std::int64_t missingAtAnswer(const ChargeAtAnswer& at) {
    // No stored charge counts as a full battery.
    const std::int64_t charge = at.storedCharge ? *at.storedCharge : at.fullTime;
    std::int64_t missing = std::int64_t(at.fullTime) - at.timeAway - charge;
    if (at.finishedRound) missing += roundCost(at.fullTime, *at.finishedRound);
    return std::max<std::int64_t>(missing, 0);
}

std::int64_t missingNow(std::int64_t missingAtZero, int clock, int fullTime) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp<std::int64_t>(missingAtZero - clock, 0, std::max(fullTime, 0));
}

bool enoughForRound(std::int64_t missing, int fullTime, int roundMinutes) {
    // For 1000 seconds and a 10-minute round the limit is 600; exactly 600 still passes.
    return !(double(missing) > fifth(fullTime) * (5.0 - double(roundMinutes) / 5.0));
}

bool segmentFull(int index, std::int64_t missing, int fullTime) {
    // Of 1000 seconds, segment 0 is full up to 800 missing, segment 4 only at 0.
    return !(double(missing) > fifth(fullTime) * double(4 - index));
}

bool waitingSegmentFull(int index) { return index % 2 == 1; }

std::string countdownSuffix(std::int64_t missing) {
    if (missing <= 0) return "";
    char text[48];
    // 125 seconds give " 2:05".
    std::snprintf(text, sizeof text, " %lld:%02lld", static_cast<long long>(missing / 60),
                  static_cast<long long>(missing % 60));
    return text;
}

std::int64_t rescaledMissingAtZero(std::int64_t missingAtZero, int clock, std::int64_t missing, int oldFullTime,
                                   int newFullTime) {
    if (oldFullTime == 0) return missingAtZero;
    // The clock is added because missingNow subtracts it again: 500 missing, rescaled from 1000 to
    // 800 at clock 30, gives 430.
    return clock + truncated(double(missing) * double(newFullTime) / double(oldFullTime));
}

std::int32_t saturated32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Int32::min(), Int32::max()));
}

// Widened before adding, so the sum saturates instead of overflowing.
int networkTimeAtSave(int networkTime, int clock) { return saturated32(std::int64_t(networkTime) + clock); }

}  // namespace zorvik
