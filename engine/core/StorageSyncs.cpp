#include "engine/core/StorageSyncs.hpp"

#include <algorithm>

namespace engine {

// Ticket 0 stands for what the folder held at the start.
StorageSyncs::StorageSyncs(bool reachable) : keptThrough_(reachable ? 0 : -1), lostThrough_(reachable ? -1 : 0) {}

WriteTicket StorageSyncs::request() {
    const WriteTicket ticket = ++requested_;
    if (!start(ticket)) ended(ticket, false);
    return ticket;
}

void StorageSyncs::ended(WriteTicket through, bool kept) {
    // No sync covers a ticket not yet given out.
    through = std::min(through, requested_);
    WriteTicket& mark = kept ? keptThrough_ : lostThrough_;
    mark = std::max(mark, through);
}

Durability StorageSyncs::durability(WriteTicket ticket) const {
    if (ticket <= keptThrough_) return Durability::Kept;
    if (ticket <= lostThrough_) return Durability::Lost;
    return Durability::Pending;
}

}  // namespace engine
