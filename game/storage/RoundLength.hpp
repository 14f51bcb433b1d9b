#pragma once
// The round's length in minutes, one rule for every reader (the menu, the round, the round's
// store, the battery): 5, 10, 20 and the developer's 1 are kept; anything else, a missing key
// included, reads as 10.
#include <string_view>

namespace engine {
class StoredSettings;
}

namespace zorvik {

int roundLength(int stored);

// roundLength of the stored `key` ("CzasTrwania", or "OstatnioUstawionyCzasTrwaniaRundy").
int storedRoundLength(const engine::StoredSettings& settings, std::string_view key);

}  // namespace zorvik
