/*
 * Passes requests to the real clients and writes their replies into the session script under
 * serials counted from 0, separately for HTTP and FTP. An HTTP transfer is wrapped in an object
 * that lists itself in live_ until its reply is written or it is destroyed. HTTP replies are
 * written during the client's poll, FTP results when the game collects them.
 */
#include "app/record/RecordingNetwork.hpp"

#include <algorithm>

namespace zorvik::app {

class RecordingHttp::Watched final : public engine::HttpTransfer {
public:
    Watched(std::unique_ptr<engine::HttpTransfer> inner, int serial, RecordingHttp& owner)
        : inner_(std::move(inner)), serial_(serial), owner_(owner) {
        owner_.live_.push_back(this);
    }
    ~Watched() override { forget(); }

    bool complete() const override { return inner_->complete(); }
    const std::string& error() const override { return inner_->error(); }
    const std::string& body() const override { return inner_->body(); }
    void abort() override { inner_->abort(); }

    int serial() const { return serial_; }
    // Runs once the reply is written and again on destruction; erasing an absent pointer changes
    // nothing.
    void forget() { std::erase(owner_.live_, this); }

private:
    std::unique_ptr<engine::HttpTransfer> inner_;
    int serial_;
    RecordingHttp& owner_;
};

std::unique_ptr<engine::HttpTransfer> RecordingHttp::watch(std::unique_ptr<engine::HttpTransfer> transfer) {
    return std::make_unique<Watched>(std::move(transfer), made_++, *this);
}

std::unique_ptr<engine::HttpTransfer> RecordingHttp::get(const std::string& url) { return watch(inner_.get(url)); }

std::unique_ptr<engine::HttpTransfer> RecordingHttp::postForm(const std::string& url,
                                                              const std::vector<engine::FormField>& fields) {
    return watch(inner_.postForm(url, fields));
}

void RecordingHttp::poll() {
    // The inner client moves first, so a transfer that completes in this poll is written in the
    // same one.
    inner_.poll();
    if (!live_.empty()) noteCompleted();
}

void RecordingHttp::noteCompleted() {
    // Walks a copy, because forget() erases from live_ during the loop.
    for (Watched* transfer : std::vector<Watched*>(live_)) {
        if (!transfer->complete()) continue;
        script_.httpReply(transfer->serial(), transfer->error(), transfer->body());
        transfer->forget();
    }
}

engine::FtpTicket RecordingFtp::submit(engine::FtpRequest request) {
    engine::FtpTicket ticket = inner_.submit(std::move(request));
    submitted_.push_back(ticket);
    return ticket;
}

std::optional<engine::FtpResult> RecordingFtp::poll(engine::FtpTicket ticket) {
    std::optional<engine::FtpResult> result = inner_.poll(ticket);
    if (result) {
        // The serial is the ticket's place in submission order: the third request made has serial
        // 2.
        auto serial = std::find(submitted_.begin(), submitted_.end(), ticket) - submitted_.begin();
        script_.ftpReply(int(serial), *result);
    }
    return result;
}

}  // namespace zorvik::app
