#pragma once
// The round in the store: the saved unfinished round ("zapisano" and seven array records), its
// restore and its deletion, and the end of the round merging its finds into the menu inventory.
// Holes are kept as one list in the round and as four parallel records only here.
#include <vector>

#include "game/round/Holes.hpp"

namespace zorvik {

class Wykopywanie;

// The four stored lists of the holes: every hole's place, and again with 111111 for a filled one.
struct HoleRecords {
    std::vector<float> dugX, dugY;    // "WykopaneZiemieX", "WykopaneZiemieY"
    std::vector<float> openX, openY;  // "PozycjeWykopaneX", "PozycjeWykopaneY"
};

inline constexpr float kFilledHole = 111111.0f;

HoleRecords holeRecords(const std::vector<Hole>& holes);
std::vector<Hole> holesFrom(const HoleRecords& records);

struct RoundStore {
    static void save(Wykopywanie& round);
    static void restore(Wykopywanie& round);
    static void erase(Wykopywanie& round);
    // Adds the round's finds to the menu inventory records.
    static void mergeIntoMenu(Wykopywanie& round);
};

}  // namespace zorvik
