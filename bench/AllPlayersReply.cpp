/*
 * Builds a made-up reply from a fixed seed, so equal player counts give equal text on every call.
 */
#include "bench/AllPlayersReply.hpp"

#include <random>

namespace zorvikbench {

std::string allPlayersReply(int players) {
    std::mt19937 chance(1684);
    std::uniform_int_distribution<int> length(2, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string reply;
    for (int rank = 0; rank < players; ++rank) {
        std::string name;
        for (int n = length(chance); n > 0; --n) name += char(letter(chance));
        // Scores drop by one a rank: 200,000 players run from 250000 down to 50001.
        reply += "NazwaUzytkownika:" + name + "|NajlepszyWynik:" + std::to_string(250000 - rank) + ";";
    }
    return reply;
}

}  // namespace zorvikbench
