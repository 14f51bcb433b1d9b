#pragma once
// A new player's five-minute round, played through the real input path of the headless game: the
// fingers hold the screen's regions as a player's would, and the player reads only what the
// screen shows (where the detector is, which way it points, when it beeps). It counts the
// distinct buried finds the detector heard.
#include <string_view>

namespace zorvik::walk {

enum class Walk {
    Straight,  // forward with the search held, never turning
    Sweep,     // legs across the field one head-width apart, turning at the field's edge
    Random,    // forward with the search held, turning by chance and away from the edge
};

std::string_view walkName(Walk walk);

struct RoundPlan {
    Walk walk = Walk::Sweep;
    unsigned seed = 1;
    int detectionLevel = 0;  // the stored "Wykrywanie"
    bool tutorial = false;   // a first round: the tutorial runs, and the first find must be dug
    int minutes = 5;
};

struct RoundResult {
    int detected = 0;      // distinct buried finds the head passed over
    bool stuck = false;    // the tutorial pinned the detector and the player could not dig
};

RoundResult playRound(const RoundPlan& plan);

}  // namespace zorvik::walk
