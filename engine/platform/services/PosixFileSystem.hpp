#pragma once
// Files of the data folder on a POSIX system, by plain name. Writes are durable replaces.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FileSystem.hpp"

namespace engine {

class StorageSyncs;

// The steps of writeAtomic after which a crash can stop a write, in order.
enum class WriteStep {
    TempWritten,  // the new content is in the temporary file but not yet on the device
    TempSynced,   // the temporary file is on the device, the old file still in place
    Renamed,      // the new file has replaced the old one; the folder entry is not yet synced
};

class PosixFileSystem : public FileSystem {
public:
    // `dataDir` must exist (see DataDir.hpp); every name is a file directly inside it. With
    // `syncs` the folder is kept in other storage (a browser's): a write is kept once a sync after
    // it has ended well, where otherwise it is kept once the folder's entry is on the device.
    explicit PosixFileSystem(std::string dataDir, StorageSyncs* syncs = nullptr);

    const std::string& dataDir() const override { return dataDir_; }
    std::optional<std::string> read(const std::string& name) override;
    // Temporary file in the same folder, fsync, rename over the old file, fsync the folder.
    bool writeAtomic(const std::string& name, const std::string& content) override;
    bool exists(const std::string& name) override;
    bool remove(const std::string& name) override;
    // Renames to name + ".corrupt-" + local time (and a number if that is taken).
    std::optional<std::string> keepAside(const std::string& name) override;
    WriteTicket writeTicket() const override { return lastTicket_; }
    Durability durability(WriteTicket ticket) const override;

    // A plain file name: not empty, no "/", "\" or NUL, not "." or "..". The game builds names
    // from stored texts, so anything else could reach outside the data folder.
    static bool isPlainName(std::string_view name);

protected:
    // Called after each step of writeAtomic; returning false stops the write right there, as a
    // crash would, leaving every file as it is. Tests override it.
    virtual bool afterStep(WriteStep step, const std::string& tempPath);

private:
    enum class Outcome { Done, Failed, Stopped };

    Outcome writeTemp(const std::string& tempPath, const std::string& content);
    bool syncFolder();
    bool acceptName(const std::string& name) const;
    std::string pathOf(const std::string& name) const;

    std::string dataDir_;
    StorageSyncs* syncs_;
    WriteTicket lastTicket_ = 0;
};

// The storage this platform keeps the data folder in when it is not the device's own (a
// browser's); nullptr on a desktop.
StorageSyncs* platformStorageSyncs();

}  // namespace engine
