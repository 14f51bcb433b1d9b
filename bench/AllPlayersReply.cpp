/*
 * Fills a score list with random names from a generator seeded afresh in each call, so the same
 * count gives the same reply.
 */
#include "bench/AllPlayersReply.hpp"

#include <random>

#include "common/scores/ScoreList.hpp"

namespace zorvikbench {

std::string allPlayersReply(int players) {
    std::mt19937 chance(1684);
    std::uniform_int_distribution<int> length(2, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    zorvik::scores::ScoreListBuilder reply(zorvik::scores::kAllPlayersLimit);
    for (int rank = 0; rank < players; ++rank) {
        std::string name;
        for (int n = length(chance); n > 0; --n) name += char(letter(chance));
        // The score falls one point per rank: rank 2 gets kHighestScore - 2.
        reply.add(name, zorvik::scores::kHighestScore - rank);
    }
    return reply.take();
}

}  // namespace zorvikbench
