#pragma once
// Names the tutorial and the music share with their scene: the templates the tutorial shows, the
// line it logs at the end, the music's object and its toggle.
#include <string_view>

namespace zorvik::tutorial {

inline constexpr std::string_view kPowitanieText = "PowitanieText";
inline constexpr std::string_view kSterowanieText1 = "SterowanieText1";
inline constexpr std::string_view kSterowanieIkonki1 = "SterowanieIkonki1";
inline constexpr std::string_view kSterowanieText2 = "SterowanieText2";
inline constexpr std::string_view kSterowanieText3 = "SterowanieText3";
inline constexpr std::string_view kOstatniText = "OstatniText";
inline constexpr std::string_view kEndLine = "KOOOOOOONIEC SAMOUCZKA";

// The music's toggle, a message to the object that plays it.
inline constexpr std::string_view kMuzyka = "Muzyka";
inline constexpr std::string_view kPrzelaczMuzyke = "PrzelaczMuzyke";

// Rows of the language table: welcome, moving, searching, first find, closing.
inline constexpr int kWelcomeRow = 62, kMoveRow = 63, kSearchRow = 64, kFirstFindRow = 95, kClosingRow = 65;

}  // namespace zorvik::tutorial
