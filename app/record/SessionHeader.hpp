#pragma once
// What a recording states before its first frame: the options the run had (seed, day, screen,
// frame time, device, scene), the store as it was, and how to play it again.
#include <cstdint>
#include <string>

#include "app/CommandLine.hpp"
#include "app/record/SessionScript.hpp"
#include "engine/core/Platform.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace zorvik::app {

SessionStart sessionStart(const CommandLine& line, engine::Platform& platform, const engine::StoredSettings& store,
                          std::uint64_t seed, double frameSeconds);

}  // namespace zorvik::app
