#pragma once
// Floats written for people and for JSON: the shortest decimal that reads back as the same float,
// so a depth of -9.1f shows as -9.1 and not -9.100000381469727.
#include <string>

namespace zorvik::app {

std::string shortNumber(float value);
// The same value as the double nearest to that short decimal.
double tidyNumber(float value);

}  // namespace zorvik::app
