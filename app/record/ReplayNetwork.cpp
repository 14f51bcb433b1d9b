/*
 * Answers the game's requests from delivered replies instead of a network. Requests are matched by
 * serial alone, in the order they are made, so the URL, form fields and FTP request are ignored.
 * An HTTP transfer completes in the first poll that finds its reply; an FTP result is handed over
 * when its ticket is polled.
 */
#include "app/record/ReplayNetwork.hpp"

#include <algorithm>

namespace zorvik::app {

class ReplayHttp::Transfer final : public engine::HttpTransfer {
public:
    Transfer(int serial, ReplayHttp& owner) : serial_(serial), owner_(owner) { owner_.live_.push_back(this); }
    ~Transfer() override { std::erase(owner_.live_, this); }

    bool complete() const override { return complete_; }
    const std::string& error() const override { return error_; }
    const std::string& body() const override { return body_; }
    // Off the list, a transfer still waiting is never completed by poll().
    void abort() override { std::erase(owner_.live_, this); }

    int serial() const { return serial_; }
    void finish(std::string error, std::string body) {
        error_ = std::move(error);
        body_ = std::move(body);
        complete_ = true;
    }

private:
    int serial_;
    ReplayHttp& owner_;
    bool complete_ = false;
    std::string error_, body_;
};

void ReplayHttp::deliver(int serial, std::string error, std::string body) {
    // A reply may come before its request is made and waits here under its serial; a second one
    // for the same serial replaces it.
    delivered_[serial] = {std::move(error), std::move(body)};
}

std::unique_ptr<engine::HttpTransfer> ReplayHttp::make() { return std::make_unique<Transfer>(made_++, *this); }

std::unique_ptr<engine::HttpTransfer> ReplayHttp::get(const std::string&) { return make(); }

std::unique_ptr<engine::HttpTransfer> ReplayHttp::postForm(const std::string&, const std::vector<engine::FormField>&) {
    return make();
}

void ReplayHttp::poll() {
    // A copy again, since each finished transfer is erased from live_ inside the loop.
    for (Transfer* transfer : std::vector<Transfer*>(live_)) {
        auto reply = delivered_.find(transfer->serial());
        if (reply == delivered_.end()) continue;
        transfer->finish(std::move(reply->second.error), std::move(reply->second.body));
        delivered_.erase(reply);
        std::erase(live_, transfer);
    }
}

engine::FtpTicket ReplayFtp::submit(engine::FtpRequest) { return engine::FtpTicket{++submitted_}; }

std::optional<engine::FtpResult> ReplayFtp::poll(engine::FtpTicket ticket) {
    // Tickets count from 1 and serials from 0, so ticket 1 takes reply 0.
    auto reply = delivered_.find(int(ticket.value) - 1);
    if (reply == delivered_.end()) return std::nullopt;
    engine::FtpResult result = std::move(reply->second);
    // Each result is given out once; polling the ticket again finds nothing.
    delivered_.erase(reply);
    return result;
}

// What an aborted request ends with was recorded like any other result.
void ReplayFtp::abort(engine::FtpTicket) {}

}  // namespace zorvik::app
