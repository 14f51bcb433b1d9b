#pragma once
// The network of a replay: no connection is made; each request gets the reply its recording
// holds, handed over in the frame the `reply` line queues it for. Requests are matched to
// replies by their number, counted from 0 in the order the game makes them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Ftp.hpp"
#include "engine/services/Http.hpp"

namespace zorvik::app {

class ReplayHttp final : public engine::Http {
public:
    // The reply to request `serial`: the error, or the body when `error` is empty.
    void deliver(int serial, std::string error, std::string body);

    std::unique_ptr<engine::HttpTransfer> get(const std::string& url) override;
    std::unique_ptr<engine::HttpTransfer> postForm(const std::string& url, const std::vector<engine::FormField>& fields) override;
    void poll() override;
    // Never: a replay has no wall clock to keep to.
    bool pending() const override { return false; }

    class Transfer;

private:
    struct Reply {
        std::string error, body;
    };
    std::unique_ptr<engine::HttpTransfer> make();

    int made_ = 0;
    std::map<int, Reply> delivered_;
    std::vector<Transfer*> live_;
};

class ReplayFtp final : public engine::Ftp {
public:
    void deliver(int serial, engine::FtpResult result) { delivered_[serial] = std::move(result); }

    engine::FtpTicket submit(engine::FtpRequest request) override;
    std::optional<engine::FtpResult> poll(engine::FtpTicket ticket) override;
    void abort(engine::FtpTicket ticket) override;
    bool busy() const override { return false; }

private:
    std::uint64_t submitted_ = 0;
    std::map<int, engine::FtpResult> delivered_;
};

}  // namespace zorvik::app
