#pragma once
// The recording's file, written by a thread of its own: the game's thread fills a batch of lines
// and hands it over every few seconds, taking back the one written before, so that the digits of
// the runs and the write itself are not spent in a frame. Each write is of whole lines, so the
// file ends with one however the program stops. Without threads (a browser page that has none)
// the batch is written at the handover.
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "app/record/ScriptBatch.hpp"

namespace zorvik::app {

class ScriptFile {
public:
    // Truncates `path`; `ok()` says whether it could be opened.
    explicit ScriptFile(const std::string& path);
    // Writes what is left.
    ~ScriptFile();
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    bool ok() const { return file_ != nullptr; }
    // The lines being gathered; only the game's thread touches it.
    ScriptBatch& batch() { return filling_; }
    // Gives the batch to the writer, at once; false if it is still writing the one before.
    bool handOver();
    // Hands over and returns when all of it is in the file.
    void flush();

private:
    void writeBatches();
    void write(const ScriptBatch& batch);
    void waitUntilWritten(std::unique_lock<std::mutex>& lock);
    // With the lock held: the filled batch for the written one.
    void giveBatch();

    std::FILE* file_;
    ScriptBatch filling_;
    ScriptBatch writing_;  // the writer's while `full_`, else the game's (empty)
    std::string text_;     // the writer's
    std::mutex mutex_;
    std::condition_variable changed_;
    bool full_ = false;
    bool stopping_ = false;
    std::thread writer_;  // last: it starts when the rest is ready
};

}  // namespace zorvik::app
