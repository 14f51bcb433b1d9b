#pragma once
// A run without a window: a script played to its end, or, without one, a short session of
// kUnscriptedSeconds that ends as if the window were closed. The store is saved at the end.
#include "app/CommandLine.hpp"
#include "app/GameDefinition.hpp"
#include "app/Startup.hpp"
#include "app/script/Script.hpp"
#include "engine/core/Log.hpp"

namespace zorvik::app {

inline constexpr double kDefaultFrameSeconds = 1.0 / 60;
inline constexpr double kUnscriptedSeconds = 10;

// Exit status: 0 when every line held, 1 when one failed (or the run could not start),
// 2 when the scene to start in does not exist. `log` has recorded since the program began.
int runHeadless(const CommandLine& line, Startup& startup, const Script* script, const engine::Log::Capture& log,
                const GameDefinition& game);

}  // namespace zorvik::app
