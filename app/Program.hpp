#pragma once
// The whole program behind main(): command line, script check, start-up, then the window or the
// headless run. Exit status 0 when all went well, 1 when a script line failed or the run could not
// go on, 2 for a bad command line, script, config or scene (nothing has run then).
#include <string>
#include <vector>

#include "app/GameDefinition.hpp"

namespace zorvik::app {

// `args` are the arguments after the program name.
int runProgram(const std::vector<std::string>& args, const GameDefinition& game);

}  // namespace zorvik::app
