#pragma once
// "Test" sits beside "NajlepszyWynik" as a value derived from it, so a best score edited behind
// the game's back shows as a mismatch at the next menu start.
namespace engine {
class StoredSettings;
}

namespace zorvik {

// bestScore as a float, divided by `divisor` in float, rounded to the nearest integer with halves
// to the even neighbour. A quotient beyond the int range saturates. `divisor` is positive.
int checkValue(int bestScore, float divisor);

// The check at the menu controller's creation: with "Test" present and not matching the check
// value of "NajlepszyWynik", resets all game data and logs "Zmodyfikowałeś parametry gry!";
// with "Test" absent, stores it. Does not save.
void runBestScoreCheck(engine::StoredSettings& settings, float divisor);

// The game-over scene's rule: "Punkty" above "NajlepszyWynik" raises it and its "Test". True
// when it did. Does not save.
bool raiseBestScore(engine::StoredSettings& settings, float divisor);

}  // namespace zorvik
