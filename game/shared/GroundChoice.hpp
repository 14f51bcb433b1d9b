#pragma once
// The field's ground as the shop stores it under "WybraneTlo" and the round and the shop's button
// show it: the second picture for a stored 2 only.
namespace zorvik {

inline bool showsSecondGround(int stored) { return stored == 2; }

}  // namespace zorvik
