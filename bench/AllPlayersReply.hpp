#pragma once
// The all-players list as the score server sends it, for the benches that read it.
#include <string>

namespace zorvikbench {

// 200,000 players with names of 2 to 12 letters, best first: the size the list is built for.
inline constexpr int kAllPlayers = 200'000;

std::string allPlayersReply(int players = kAllPlayers);

}  // namespace zorvikbench
