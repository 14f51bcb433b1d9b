// The walk table: how many distinct buried finds a scripted new player's detector hears in a
// five-minute round, 20 seeds per walk (tools/walk-table/README.md).
// Run: zorvik-walk-table [--seeds N] [--jobs N]
//      zorvik-walk-table --check-sweep N   exit 1 if a sweep of seeds 1..N at level 0 hears nothing
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/walk-table/WalkTable.hpp"

namespace {

using namespace zorvik::walk;

int table(int seeds, int jobs) {
    std::cout << "| walk     | tut | W | median | min | max | 0s | pinned | per seed |\n"
              << "|---|---|---|---|---|---|---|---|---|\n";
    for (bool tutorial : {false, true})
        for (int level : {0, 1})
            for (Walk walk : {Walk::Straight, Walk::Sweep, Walk::Random}) {
                printRow(std::cout, playRow(walk, tutorial, level, seeds, jobs));
                std::cout.flush();
            }
    return 0;
}

int checkSweep(int seeds, int jobs) {
    bool empty = false;
    for (bool tutorial : {false, true}) {
        Row row = playRow(Walk::Sweep, tutorial, 0, seeds, jobs);
        printRow(std::cout, row);
        for (std::size_t s = 0; s < row.counts.size(); ++s)
            if (row.counts[s] == 0) {
                std::cout << "seed " << s + 1 << " (tutorial " << (tutorial ? "on" : "off") << ") found nothing\n";
                empty = true;
            }
        if (row.stuck > 0) {
            std::cout << row.stuck << " rounds stayed pinned by the tutorial\n";
            empty = true;
        }
    }
    return empty ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 20, jobs = 4, check = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        int value = std::atoi(argv[i + 1]);
        if (option == "--seeds") seeds = value;
        else if (option == "--jobs") jobs = value;
        else if (option == "--check-sweep") check = value;
        else {
            std::cerr << "usage: zorvik-walk-table [--seeds N] [--jobs N] [--check-sweep N]\n";
            return 2;
        }
    }
    try {
        return check > 0 ? checkSweep(check, jobs) : table(seeds, jobs);
    } catch (const std::exception& e) {
        std::cerr << "zorvik-walk-table: " << e.what() << "\n";
        return 1;
    }
}
