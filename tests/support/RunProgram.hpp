#pragma once
// Runs a program, such as the game itself, to its end.
#include <string>
#include <vector>

namespace testing_support {

// The exit status; -1 when it did not exit by itself, 127 when it could not be started.
int runProgram(std::vector<std::string> args);

}  // namespace testing_support
