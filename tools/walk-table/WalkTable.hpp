#pragma once
// The table of what a scripted new player hears in five-minute rounds: for every walk, the
// tutorial on and off, detection levels 0 and 1, the distinct finds of each seed.
#include <ostream>
#include <vector>

#include "tools/walk-table/NewPlayer.hpp"

namespace zorvik::walk {

struct Row {
    Walk walk;
    bool tutorial;
    int level;
    std::vector<int> counts;  // per seed, seeds 1..n
    int stuck = 0;            // rounds the tutorial's pin never let go
};

// Seeds 1..seeds of one row, `jobs` rounds at once (each in a process of its own: the game
// keeps class-wide state).
Row playRow(Walk walk, bool tutorial, int level, int seeds, int jobs);

void printRow(std::ostream& out, const Row& row);

}  // namespace zorvik::walk
