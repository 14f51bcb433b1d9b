#pragma once
// Chance for the whole run, from one seed, so a headless run repeats exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed) { generator() = std::mt19937_64(seed); }
    // A whole number from lo to hi - 1; lo when the range is empty.
    static int range(int lo, int hiExclusive);
    // A decimal from lo to hi, both ends included.
    static float range(float lo, float hiInclusive);

private:
    static std::mt19937_64& generator();
};

}  // namespace engine
