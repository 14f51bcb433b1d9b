#pragma once
// The operator's commands on the store: list, rename, remove, ban, unban, reset-score, backup,
// set-advert-chance; and the audit line each leaves.
#include <ostream>
#include <string>
#include <vector>

#include "server/store/PlayerStore.hpp"

namespace zorvik::scores {

// Runs one command; output to `out`, refusals to `err`. Returns the exit status: 0 done,
// 1 refused (no such player, name taken or not allowed), 2 a malformed command.
int runAdmin(PlayerStore& store, const std::vector<std::string>& command, std::ostream& out, std::ostream& err);

// "<time> zorvik-scores audit: <user> ran admin <command...>: exit <status>\n".
std::string auditLine(const std::string& user, const std::vector<std::string>& command, int status);

}  // namespace zorvik::scores
