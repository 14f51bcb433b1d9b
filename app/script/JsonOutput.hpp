#pragma once
// Where a script's dumps go: a file (relative to the current folder) or, without one, stdout.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zorvik::app {

// Keys keep their order. Returns what went wrong, or nothing.
std::optional<std::string> writeJson(const nlohmann::ordered_json& json, const std::optional<std::string>& file);

}  // namespace zorvik::app
