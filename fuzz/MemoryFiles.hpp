/*
 * Implements the file system interface over one map from name to content, so a write is seen by
 * the next read and reports success each time.
 */
#pragma once
// A data folder in memory, so a store can be read and written at fuzzing speed.
#include <map>
#include <optional>
#include <string>

#include "engine/core/FileSystem.hpp"

namespace zorvik::fuzz {

class MemoryFiles : public engine::FileSystem {
public:
    const std::string& dataDir() const override { return dir_; }
    std::optional<std::string> read(const std::string& name) override {
        auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    bool writeAtomic(const std::string& name, const std::string& content) override {
        files_[name] = content;
        return true;
    }
    bool exists(const std::string& name) override { return files_.count(name) != 0; }
    bool remove(const std::string& name) override { return files_.erase(name) != 0; }
    // Moves the content rather than copying it: afterwards exists(name) is false, and an earlier
    // aside copy of that name is replaced. An absent name changes nothing.
    std::optional<std::string> keepAside(const std::string& name) override {
        auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        std::string aside = name + ".aside";
        // Inserting into a std::map leaves iterators valid, so the entry is still there to copy
        // from.
        files_[aside] = it->second;
        files_.erase(name);
        return aside;
    }

private:
    std::string dir_ = "/fuzz-data";
    std::map<std::string, std::string> files_;
};

}  // namespace zorvik::fuzz
