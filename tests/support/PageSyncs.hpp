#pragma once
// A browser's storage as the page would run it, with the test as the browser: the syncs asked
// for are noted, and end when and how the test says.
#include <vector>

#include "engine/core/StorageSyncs.hpp"

namespace testing_support {

class PageSyncs : public engine::StorageSyncs {
public:
    // `present` false: there is no storage at all, so every sync is refused at once.
    explicit PageSyncs(bool reachable = true, bool present = true) : StorageSyncs(reachable), present_(present) {}

    // The tickets of the syncs asked for, in order.
    std::vector<engine::WriteTicket> asked;
    // The sync that covers every ticket asked for so far ends.
    void endAll(bool kept) {
        if (!asked.empty()) ended(asked.back(), kept);
    }

protected:
    bool start(engine::WriteTicket ticket) override {
        if (present_) asked.push_back(ticket);
        return present_;
    }

private:
    bool present_;
};

}  // namespace testing_support
