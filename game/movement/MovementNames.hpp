#pragma once
// The movement's contract, once: the objects it finds and the messages its behaviours receive.
#include <string_view>

namespace zorvik::movement {

// The detector that walks and turns, and its head.
inline constexpr std::string_view kDetector = "Zorvik STEROWANIE";
inline constexpr std::string_view kDetectorHead = "Zorvik";
// The shovel's button on the screen, which the desktop's E key presses.
inline constexpr std::string_view kShovelButton = "LopataP";
// The on-screen stick, and the field's ground that the tiles are laid under.
inline constexpr std::string_view kJoystick = "Joystick";
inline constexpr std::string_view kTloGry = "TloGry";

// Messages to the walking detector (SterowanieAndroid): walk by s, turn left or right by s.
inline constexpr std::string_view kGora = "Gora";
inline constexpr std::string_view kLewo = "Lewo";
inline constexpr std::string_view kPrawo = "Prawo";
// To the ground's tiler (TworzTlo): lay the tiles.
inline constexpr std::string_view kB = "B";

}  // namespace zorvik::movement
