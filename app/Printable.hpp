#pragma once
// Text from a user's file made safe to echo on a terminal: control bytes (an escape sequence, a
// carriage return, a bell) are shown as \xNN instead of acting on the terminal.
#include <string>
#include <string_view>

namespace zorvik::app {

std::string printable(std::string_view text);

}  // namespace zorvik::app
