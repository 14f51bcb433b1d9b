#pragma once
// The sprites of the status icons the registration and gift-code panels show.
#include <string_view>

namespace zorvik::icons {

inline constexpr std::string_view kWaiting = "CZEKAM";
inline constexpr std::string_view kDone = "ON";
inline constexpr std::string_view kFailed = "X";

}  // namespace zorvik::icons
