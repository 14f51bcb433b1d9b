#pragma once
// The syncs of a data folder kept in storage of its own (a browser's IndexedDB): a write is kept
// only once a sync that started after it has ended well. Syncs end in the order they started,
// each covering every write asked for before it started; a later good sync keeps what an earlier
// failed one lost, since it writes the whole folder.
#include "engine/core/FileSystem.hpp"

namespace engine {

class StorageSyncs {
public:
    // `reachable` false: the storage refused from the start (there is none, or what it held could
    // not be read), so not even what the folder held at the start is kept.
    explicit StorageSyncs(bool reachable);
    virtual ~StorageSyncs() = default;
    StorageSyncs(const StorageSyncs&) = delete;
    StorageSyncs& operator=(const StorageSyncs&) = delete;

    // A sync of the writes so far is wanted: their ticket. Lost at once when none can start.
    WriteTicket request();
    // The sync that covered every ticket up to `through` has ended, keeping them or not.
    void ended(WriteTicket through, bool kept);
    Durability durability(WriteTicket ticket) const;

protected:
    // Starts a sync that covers `ticket`, or has the next one cover it; false when there is no
    // storage to sync to.
    virtual bool start(WriteTicket ticket) = 0;

private:
    WriteTicket requested_ = 0;
    WriteTicket keptThrough_;  // the latest ticket a good sync covered
    WriteTicket lostThrough_;  // the latest ticket a failed sync covered
};

}  // namespace engine
