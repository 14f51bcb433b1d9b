#pragma once
// The values the menu scene gives its controller: prices, highest levels, the charge time, the
// video reward, the April-fool day and the version.
#include <array>
#include <cstdint>

namespace zorvik::menuvalues {

// Shown as 1.0.0.0; names the update page.
inline constexpr const char* kVersion = "1000";
// Videos come from the platform's rewarded-video service (a stand-in off the phone).
inline constexpr bool kVideos = true;
// One hour from empty to full.
inline constexpr std::int32_t kFullChargeSeconds = 3600;
inline constexpr std::int16_t kDetectionBase = 250, kSpeedBase = 400, kChargeBase = 1000;
inline constexpr std::uint8_t kDetectionMax = 5, kSpeedMax = 5, kChargeMax = 3;
// Detector 0 comes with the game.
inline constexpr std::array<std::int32_t, 5> kDetectorPrices = {0, 5000, 15000, 40000, 100000};
// The language table's offer text promises this.
inline constexpr std::int32_t kVideoReward = 4000;
inline constexpr const char* kAprilFoolDay = "01-04";
// Languages the older cycling button goes through (the April-fool column is not among them).
inline constexpr std::uint8_t kCycledLanguages = 7;
// 2: the house advert never shows until the score server says otherwise.
inline constexpr std::int32_t kHouseAdvertChance = 2;

}  // namespace zorvik::menuvalues
