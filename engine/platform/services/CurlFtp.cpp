/*
 * Runs FTP requests one at a time on a worker thread that sleeps until something is queued. The
 * caller's side only touches the queue, the results and the flags under the mutex, while the
 * worker releases it for all network work. A ticket links a submitted request to the result that
 * poll later hands out, once.
 */
#include "engine/platform/services/CurlFtp.hpp"

#include <chrono>

namespace engine {
namespace {

constexpr std::chrono::seconds kSessionIdleLimit{10};

}  // namespace

CurlFtp::CurlFtp() : worker_([this] { work(); }) {}

CurlFtp::~CurlFtp() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        // Ends the running transfer early, so that the join does not wait for all of it.
        abortRunning_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

FtpTicket CurlFtp::submit(FtpRequest request) {
    FtpTicket ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = FtpTicket{nextTicket_++};
        queue_.emplace_back(ticket, std::move(request));
    }
    wake_.notify_all();
    return ticket;
}

std::optional<FtpResult> CurlFtp::poll(FtpTicket ticket) {
    std::lock_guard lock(mutex_);
    auto it = results_.find(ticket.value);
    if (it == results_.end()) return std::nullopt;
    FtpResult result = std::move(it->second);
    results_.erase(it);
    return result;
}

void CurlFtp::abort(FtpTicket ticket) {
    std::lock_guard lock(mutex_);
    // An empty ticket equals running_ while the worker is idle, hence the second test.
    if (running_ == ticket && ticket) {
        abortRunning_ = true;
        return;
    }
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (it->first == ticket) {
            queue_.erase(it);
            // A request that never ran still leaves a result, so whoever polls its ticket gets an
            // answer.
            results_[ticket.value] = {FtpStatus::Aborted, "aborted before it started", {}, {}};
            return;
        }
}

bool CurlFtp::busy() const {
    std::lock_guard lock(mutex_);
    return bool(running_) || !queue_.empty();
}

void CurlFtp::work() {
    std::unique_lock lock(mutex_);
    bool sessionOpen = false;
    for (;;) {
        auto ready = [this] { return stopping_ || !queue_.empty(); };
        // A session whose next request does not come in time ends, rather than idle on the server.
        if (sessionOpen && !wake_.wait_for(lock, kSessionIdleLimit, ready)) {
            lock.unlock();
            session_.close();
            sessionOpen = false;
            lock.lock();
            continue;
        }
        wake_.wait(lock, ready);
        if (stopping_) return;
        auto [ticket, request] = std::move(queue_.front());
        queue_.pop_front();
        running_ = ticket;
        // Reset under the same lock that sets running_, so an abort for this ticket can only come
        // afterwards and is not lost.
        abortRunning_ = false;
        lock.unlock();
        FtpResult result = session_.run(request, abortRunning_);
        // A session ends with its last request, or with the first that failed.
        sessionOpen = request.moreFollow && result.ok() && request.operation != FtpOperation::List;
        if (!sessionOpen) session_.close();
        lock.lock();
        // Stored in the same locked step that clears running_: once busy() turns false, the result
        // is there to poll.
        results_[ticket.value] = std::move(result);
        running_ = {};
    }
}

}  // namespace engine
