#pragma once
// One line per request: time, client address, method, the script's base name (never the
// suffixed path, which is a secret, nor the form body), status and reply bytes; and lines about
// the server itself. Lines go to a sink, which the loop's threads call at once (so it must be
// safe for that). The default sink is stderr, buffered: request lines go out in batches at least
// every quarter of a second (so lines of different threads may be up to that much out of
// order), notes at once.
#include <array>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace zorvik::scores {

// A moment as the server's log lines begin with it: "2027-01-03T18:40:00Z".
std::string utcText(std::time_t when);

class RequestLog {
public:
    // `urgent`: write it out now (notes), not with the next batch.
    using Sink = std::function<void(std::string_view line, bool urgent)>;

    RequestLog();
    explicit RequestLog(std::function<void(std::string_view line)> sink)
        : sink_([sink = std::move(sink)](std::string_view line, bool) { sink(line); }) {}
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // `what` names the script ("Czas", "ZaktualizujWynik"), "/" for the page, "-" for anything else.
    void request(std::string_view client, std::string_view method, std::string_view what, int status,
                 std::size_t bytes);
    // Lines about the server itself (started, stopping, errors).
    void note(std::string_view text);

private:
    void flushEvery();
    void flush();

    Sink sink_;
    // The default sink's batches, one per group of threads so they seldom wait for each other.
    struct alignas(64) Batch {
        std::mutex mutex;
        std::string lines;
    };
    static constexpr std::size_t kBatches = 16;
    Batch& mine();

    std::array<Batch, kBatches> batches_;
    std::atomic<std::size_t> nextBatch_{0};
    std::mutex stopMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread flusher_;
};

}  // namespace zorvik::scores
