/*
 * Stores a refusal under a new ticket at submit and hands it out through poll.
 */
#include "engine/platform/services/NoFtp.hpp"

namespace engine {

FtpTicket NoFtp::submit(FtpRequest) {
    const FtpTicket ticket{nextTicket_++};
    results_[ticket.value] = FtpResult{FtpStatus::BadRequest, "a browser has no FTP", {}, {}};
    return ticket;
}

// Taking a result removes it, so a second poll finds nothing.
std::optional<FtpResult> NoFtp::poll(FtpTicket ticket) {
    auto it = results_.find(ticket.value);
    if (it == results_.end()) return std::nullopt;
    FtpResult result = std::move(it->second);
    results_.erase(it);
    return result;
}

}  // namespace engine
