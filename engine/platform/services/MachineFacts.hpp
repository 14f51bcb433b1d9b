#pragma once
// The hardware of a Linux machine, read from /proc and the system's own description.
#include <string_view>

#include "engine/services/DeviceFacts.hpp"

namespace engine {

// Memory, processor and system; the graphics and vibration are the caller's to fill in.
DeviceFacts machineFacts();

// The "key : value" of a /proc text such as cpuinfo; empty when absent.
std::string procField(std::string_view text, std::string_view key);

}  // namespace engine
