#pragma once
// Files in the data folder, by plain name. The platform implements it; tests may use a fake.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The writes of the data folder up to a moment, numbered in order (FileSystem::writeTicket).
using WriteTicket = std::int64_t;
// Where writes stand on their way to lasting storage.
enum class Durability { Kept, Pending, Lost };

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The folder every file name is relative to.
    virtual const std::string& dataDir() const = 0;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // Durable replace: the file holds either its old or its new content after a crash.
    virtual bool writeAtomic(const std::string& name, const std::string& content) = 0;
    virtual bool exists(const std::string& name) = 0;
    virtual bool remove(const std::string& name) = 0;
    // Keeps a file aside under a new name (never deleted); returns the new name or nothing.
    virtual std::optional<std::string> keepAside(const std::string& name) = 0;

    // The writes made so far, to ask durability() about later. A folder on the device keeps a
    // write once the call returns; a folder kept in other storage (a browser's) only once a sync
    // after the write has ended well.
    virtual WriteTicket writeTicket() const { return 0; }
    virtual Durability durability(WriteTicket) const { return Durability::Kept; }
};

}  // namespace engine
