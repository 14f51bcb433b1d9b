#include "engine/core/Random.hpp"

namespace engine {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 g(0);
    return g;
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    auto span = std::uint64_t(std::int64_t(hiExclusive) - lo);
    return int(std::int64_t(lo) + std::int64_t(generator()() % span));
}

float Random::range(float lo, float hiInclusive) {
    // 24 bits of chance on a closed grid, so both ends can come up.
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    auto u = std::uint32_t(generator()() >> 40);
    return lo + (hiInclusive - lo) * (float(u) / float(kSteps));
}

}  // namespace engine
