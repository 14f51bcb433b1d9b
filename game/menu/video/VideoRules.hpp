#pragma once
// The numbers of the video rewards.
#include <cstdint>

namespace zorvik {

// The house advert shows when this draw gives 2: a whole number from 1 up to but not including
// `chance`, or 1 when `chance` is 2 or less. So 2 means never, 3 one time in two, 11 one in ten.
int houseAdvertDraw(int chance);

// What a battery video takes off the missing time: three fifths of the full charge, the fifth in
// whole seconds (3599 gives 2157).
std::int32_t batteryVideoReward(std::int32_t fullTime);

}  // namespace zorvik
