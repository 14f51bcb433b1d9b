#pragma once
// The battery's arithmetic. The charge is kept as the seconds still missing to a full battery;
// W is the full charge time. Everything is worked out in 64 bits: a stored value edited behind
// the game's back or a server clock that jumps cannot overflow it.
#include <cstdint>
#include <optional>
#include <string>

namespace zorvik {

inline constexpr int kBatterySegments = 5;

namespace battery {
// Language rows of the status text: waiting for the time, no connection, time-out.
inline constexpr int kWaitingRow = 88, kNoConnectionRow = 87, kTimedOutRow = 89;
}  // namespace battery

// The menu clock in whole seconds: `t` rounded half to even (2.5 -> 2, 3.5 -> 4).
int clockSeconds(float t);

// What a finished round of `roundMinutes` costs: (W / 5) x (R / 5) in float, truncated; one
// fifth of W per five minutes.
std::int64_t roundCost(int fullTime, int roundMinutes);

// What is known when the time answer arrives.
struct ChargeAtAnswer {
    int fullTime = 0;                  // W
    std::int64_t timeAway = 0;         // E: server seconds since the last save; 0 without them
    std::optional<int> storedCharge;   // "OstatniCzas"; absent means nothing was saved yet: full
    std::optional<int> finishedRound;  // minutes of a finished round whose cost is still to be taken
};

// StartowyCzas: W - E - charge (+ the round's cost), never below 0. Time away beyond the missing
// time fills the battery; a negative E (a server clock that went back) takes charge away.
std::int64_t missingAtAnswer(const ChargeAtAnswer& at);

// PozostalyCzas: the missing time at clock `clock`, kept within 0..W.
std::int64_t missingNow(std::int64_t missingAtZero, int clock, int fullTime);

// The start buttons work while no more than (W / 5) x (5 - R / 5) is missing: a 5-minute round
// needs one segment of charge, 10 minutes two, 20 minutes four.
bool enoughForRound(std::int64_t missing, int fullTime, int roundMinutes);

// Segment i (0..4) is empty while more than (W / 5) x (4 - i) is missing: segment 0 fills first,
// segment 4 only when nothing is missing.
bool segmentFull(int index, std::int64_t missing, int fullTime);

// The pattern shown while the time is awaited: empty, full, empty, full, empty.
bool waitingSegmentFull(int index);

// The countdown after the status text's row: " 4:05" for 245 s, minutes with as many digits as
// they need; the empty text when nothing is missing.
std::string countdownSuffix(std::int64_t missing);

// After the charging upgrade shortens W from `oldFullTime` to `newFullTime`, only the part still
// missing shrinks: the new StartowyCzas is clock + trunc(missing x new / old). The clock itself is
// not scaled. Nothing to rescale while the old W is 0.
std::int64_t rescaledMissingAtZero(std::int64_t missingAtZero, int clock, std::int64_t missing, int oldFullTime,
                                   int newFullTime);

// A 64-bit result kept in the 32-bit fields and store of the battery.
std::int32_t saturated32(std::int64_t value);

// The network time a save stores: the last answer plus the clock, kept in the 32-bit store's range.
int networkTimeAtSave(int networkTime, int clock);

}  // namespace zorvik
