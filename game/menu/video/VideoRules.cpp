/*
 * Stateless arithmetic; dividing by 5 before multiplying by 3 keeps the reward within 32 bits.
 */
#include "game/menu/video/VideoRules.hpp"

#include "engine/core/Random.hpp"

namespace zorvik {

int houseAdvertDraw(int chance) { return chance <= 2 ? 1 : engine::Random::range(1, chance); }

std::int32_t batteryVideoReward(std::int32_t fullTime) { return fullTime / 5 * 3; }

}  // namespace zorvik
