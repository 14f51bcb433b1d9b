/*
 * Passes batches between two threads by swapping: the game fills one while the writer empties the
 * other. The flag full_ says who owns writing_, and one condition variable signals its changes in
 * both directions. handOver never waits, flush does, and the destructor flushes before it stops
 * the thread. Without a thread, handOver writes directly.
 */
#include "app/record/ScriptFile.hpp"

#include <system_error>
#include <utility>

namespace zorvik::app {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kOwnThread = false;
#else
constexpr bool kOwnThread = true;
#endif

}  // namespace

ScriptFile::ScriptFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) return;
    // Unbuffered: each write is one of whole lines, never a part of one.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    if constexpr (kOwnThread) {
        try {
            writer_ = std::thread([this] { writeBatches(); });
        } catch (const std::system_error&) {
            // No thread to be had: each batch is written at its handover.
        }
    }
}

ScriptFile::~ScriptFile() {
    flush();
    if (writer_.joinable()) {
        {
            // Set under the lock, so the writer cannot miss it between testing its condition and
            // going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        writer_.join();
    }
    if (file_) std::fclose(file_);
}

bool ScriptFile::handOver() {
    if (filling_.empty()) return true;
    if (!writer_.joinable()) {
        write(filling_);
        filling_.clear();
        return true;
    }
    // A frame must not wait for the lock. On false the lines stay in filling_ and go with a later
    // handover.
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || full_) return false;
    giveBatch();
    return true;
}

void ScriptFile::flush() {
    if (!writer_.joinable()) {
        handOver();
        return;
    }
    std::unique_lock lock(mutex_);
    // Waits twice: first for the earlier batch, since swapping now would take it from the writer,
    // then for the one just given.
    waitUntilWritten(lock);
    if (!filling_.empty()) giveBatch();
    waitUntilWritten(lock);
}

void ScriptFile::giveBatch() {
    std::swap(filling_, writing_);
    full_ = true;
    changed_.notify_all();
}

void ScriptFile::waitUntilWritten(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return !full_; });
}

void ScriptFile::writeBatches() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return full_ || stopping_; });
        // full_ is tested before leaving, so a batch already handed over is still written after
        // stopping_ is set.
        if (!full_) return;
        // The slow write runs unlocked; full_ stays true meanwhile, which keeps the game's thread
        // off writing_.
        lock.unlock();
        write(writing_);
        writing_.clear();
        lock.lock();
        full_ = false;
        changed_.notify_all();
    }
}

void ScriptFile::write(const ScriptBatch& batch) {
    text_.clear();
    batch.writeTo(text_);
    if (file_) std::fwrite(text_.data(), 1, text_.size(), file_);
}

}  // namespace zorvik::app
