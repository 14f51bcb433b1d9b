#pragma once
// The full reset of all game data (the menu's reset button and a failed best-score check).
namespace engine {
class StoredSettings;
}

namespace zorvik {

// Deletes every key but "USER", "Ocenione" and "POWITANIE", which come back as texts holding what
// they held; a key absent before comes back present with the empty text. Does not save, and does
// not rerun the menu start-up: callers that need fresh defaults run it themselves.
void resetAllGameData(engine::StoredSettings& settings);

}  // namespace zorvik
