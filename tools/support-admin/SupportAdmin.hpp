#pragma once
// zorvik-support: the operator's tool for the support server. It makes gift codes with their
// amounts, lists the open ones, and lists the support folders players uploaded.
#include <iosfwd>
#include <string>
#include <vector>

namespace zorvik::tools {

// Runs one command line (without the program name); writes results to `out` and problems to
// `err`. Returns the exit status: 0 done, 1 a server or file failure, 2 a bad command line.
int runSupportAdmin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zorvik::tools
