/*
 * Keeps the connection counts under one mutex: taking a place raises them and hands out a slot,
 * whose destruction lowers them again.
 */
#include "server/http/ConnectionCounts.hpp"

namespace zorvik::scores {

ConnectionCounts::Slot::~Slot() {
    if (counts_) counts_->giveBack(address_);
}

ConnectionCounts::Taken ConnectionCounts::take(const std::string& address, bool counted) {
    std::lock_guard lock(mutex_);
    // Checked before the address is entered, so this refusal changes neither count.
    if (open_ >= total_) return {Refusal::Total, {}};
    if (counted) {
        const auto [mine, added] = byAddress_.try_emplace(address, 0);
        if (mine->second >= perAddress_) return {Refusal::PerAddress, {}};
        ++mine->second;
    }
    ++open_;
    // An empty address marks a place only the total counts; giveBack stops after the total for it.
    return {Refusal::None, Slot(this, counted ? address : std::string())};
}

void ConnectionCounts::giveBack(const std::string& address) {
    std::lock_guard lock(mutex_);
    --open_;
    if (address.empty()) return;
    const auto found = byAddress_.find(address);
    if (found != byAddress_.end() && --found->second == 0) byAddress_.erase(found);
}

}  // namespace zorvik::scores
