#pragma once
// A run in a window: frames until the player closes it (or the game quits), then the store is saved.
#include "app/CommandLine.hpp"
#include "app/GameDefinition.hpp"
#include "app/Startup.hpp"

namespace zorvik::app {

// Exit status: 0 after a normal end, 1 when no window could be opened, 2 for an unknown scene.
int runWindow(const CommandLine& line, Startup& startup, const GameDefinition& game);

}  // namespace zorvik::app
