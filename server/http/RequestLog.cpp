/*
 * Formats log lines and passes them to sink_, which by default collects them in a batch chosen by
 * thread. A background thread empties the batches at intervals, while a full batch or an urgent
 * line is written out by the thread that added to it. Each batch has its own mutex; stopMutex_
 * guards stopping_ and the flusher's sleep.
 */
#include "server/http/RequestLog.hpp"

#include <chrono>
#include <ctime>
#include <unistd.h>

#include "server/metrics/ThreadShard.hpp"

namespace zorvik::scores {
namespace {

constexpr std::size_t kBatchBytes = 32 * 1024;
constexpr std::chrono::milliseconds kBatchTime{250};

// The time of day, formatted once a second per thread.
const std::string& utcNow() {
    thread_local std::time_t formatted = -1;
    thread_local std::string text;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (now != formatted) {
        text = utcText(now);
        formatted = now;
    }
    return text;
}

void writeAll(std::string_view text) {
    while (!text.empty()) {
        // write may take only a part: of 100 bytes with 60 taken, the last 40 go round again.
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

std::string utcText(std::time_t when) {
    std::tm parts{};
    gmtime_r(&when, &parts);
    char buffer[32];
    return std::string(buffer, std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts));
}

RequestLog::RequestLog() {
    sink_ = [this](std::string_view line, bool urgent) {
        Batch& batch = mine();
        std::unique_lock lock(batch.mutex);
        batch.lines.append(line);
        if (urgent || batch.lines.size() >= kBatchBytes) {
            std::string out;
            // The batch is emptied under the lock but written after it, so threads sharing the
            // batch do not wait for stderr. An urgent line takes the earlier lines of its batch
            // along, in order.
            out.swap(batch.lines);
            lock.unlock();
            writeAll(out);
        }
    };
    flusher_ = std::thread([this] { flushEvery(); });
}

RequestLog::~RequestLog() {
    // A log given its own sink has no flusher and no batched lines.
    if (!flusher_.joinable()) return;
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    flusher_.join();
    // Picks up lines added after the flusher's last round.
    flush();
}

RequestLog::Batch& RequestLog::mine() { return batches_[threadShard(this, nextBatch_, kBatches)]; }

void RequestLog::flushEvery() {
    std::unique_lock lock(stopMutex_);
    // The lock is released only inside wait_for, so stopping_ cannot change between this test and
    // the wait, and the wake-up is not missed. A spurious wake-up just flushes early.
    while (!stopping_) {
        wake_.wait_for(lock, kBatchTime);
        flush();
    }
}

void RequestLog::flush() {
    std::string out;
    for (Batch& batch : batches_) {
        std::lock_guard lock(batch.mutex);
        out.append(batch.lines);
        batch.lines.clear();
    }
    writeAll(out);
}

void RequestLog::request(std::string_view client, std::string_view method, std::string_view what, int status,
                         std::size_t bytes) {
    std::string line;
    line.reserve(96);
    line.append(utcNow()).append(" ").append(client.empty() ? "-" : client).append(" ").append(method);
    line.append(" ").append(what).append(" ").append(std::to_string(status));
    line.append(" ").append(std::to_string(bytes)).append("\n");
    sink_(line, false);
}

void RequestLog::note(std::string_view text) { sink_(utcNow() + " " + std::string(text) + "\n", true); }

}  // namespace zorvik::scores
