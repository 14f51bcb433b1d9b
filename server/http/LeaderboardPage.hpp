#pragma once
// The public page at "/": the best ten and a search for one player's rank, as plain HTML that a
// phone shows readably without zooming.
#include <optional>
#include <string>

#include "server/protocol/ScoreService.hpp"

namespace zorvik::scores {

struct PageSearch {
    std::string name;
    std::optional<RankedPlayer> found;
};

std::string leaderboardPage(const BestTen& best, const std::optional<PageSearch>& search);

std::string escapedHtml(std::string_view text);

// The searched name in a request target ("/?name=Jan+Kowalski"), decoded as a browser's form
// encodes it; empty when there is none.
std::string searchedName(const std::string& target);

}  // namespace zorvik::scores
