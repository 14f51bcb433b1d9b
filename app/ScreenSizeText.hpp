#pragma once
// A screen size as the command line and a script write it: "720x1280", each side from 1 to
// kLargestScreenSide pixels.
#include <optional>
#include <string_view>

#include "engine/core/Platform.hpp"

namespace zorvik::app {

inline constexpr int kLargestScreenSide = 16384;

std::optional<engine::ScreenSize> parseScreenSize(std::string_view text);

}  // namespace zorvik::app
