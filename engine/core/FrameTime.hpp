#pragma once
// Frame lengths in whole hundredths of a millisecond. A window keeps its measured frames to that
// grain, far below what anyone can see, so a recording writes each one exactly ("16.67") and a
// replay runs the very same lengths.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr double kFrameTimeUnitsPerSecond = 1e5;

// `seconds` rounded to the grain.
double quantisedFrameSeconds(double seconds);

// The length in milliseconds with at most two decimals ("16.67", "17", "0.5").
std::string frameMillisecondsText(double seconds);
// The same written at `at`, at most kFrameMillisecondsRoom characters; returns their end.
inline constexpr int kFrameMillisecondsRoom = 24;
char* writeFrameMilliseconds(char* at, double seconds);

// Reads what frameMillisecondsText writes (a plain decimal of milliseconds with at most two
// decimals, above 0) back into exactly the seconds it was written from; nothing otherwise.
std::optional<double> frameSecondsFromMilliseconds(std::string_view text);

}  // namespace engine
