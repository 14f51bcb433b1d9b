#pragma once
// The shop's choices, apart from the controller so they can be checked on their own. Prices and
// levels are in MenuRules.hpp, beside the redraw that shows them.
namespace zorvik {

// A detector number the shop knows: 0..4.
bool isDetector(int number);

// The round-length button: 5 -> 10 -> 20 -> 5, and the developer's 1 -> 5.
int nextRoundLength(int minutes);

// The background button: 1 -> 2, anything else -> 1.
int nextBackground(int stored);

}  // namespace zorvik
