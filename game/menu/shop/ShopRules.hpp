#pragma once
// The shop's small rules: prices, levels and the two simple choices, apart from the controller so
// they can be checked on their own.
#include <cstdint>

namespace zorvik {

// Price of the next level of an upgrade with base price `base` at level `level`: base x 2^level in
// single precision, truncated toward zero (250: 250, 500, 1000, ...). A product past the 64-bit
// range saturates, so no price is ever infinite or wraps.
std::int64_t upgradePrice(std::int16_t base, int level);

// A level read from the store, kept within 0..highest (an edited store may hold anything).
int clampLevel(int stored, int highest);

// The chosen detector read from the store, kept within 0..4.
int clampDetector(int stored);
bool isDetector(int number);

// A stored round length in minutes: 1 (the developer's), 5, 10 or 20; anything else reads as 10.
int roundLengthMinutes(int stored);

// The round-length button: 5 -> 10 -> 20 -> 5, and 1 -> 5.
int nextRoundLength(int minutes);

// The background button: 1 -> 2, anything else -> 1.
int nextBackground(int stored);

}  // namespace zorvik
