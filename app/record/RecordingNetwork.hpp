#pragma once
// The game's HTTP and FTP clients with every reply noted in the session's script, in the frame
// the game received it; requests are numbered in the order the game made them.
#include <memory>
#include <vector>

#include "app/record/SessionScript.hpp"
#include "engine/services/Ftp.hpp"
#include "engine/services/Http.hpp"

namespace zorvik::app {

class RecordingHttp final : public engine::Http {
public:
    RecordingHttp(engine::Http& inner, SessionScript& script) : inner_(inner), script_(script) {}

    std::unique_ptr<engine::HttpTransfer> get(const std::string& url) override;
    std::unique_ptr<engine::HttpTransfer> postForm(const std::string& url, const std::vector<engine::FormField>& fields) override;
    void poll() override;
    bool pending() const override { return inner_.pending(); }

    class Watched;

private:
    std::unique_ptr<engine::HttpTransfer> watch(std::unique_ptr<engine::HttpTransfer> transfer);
    void noteCompleted();

    engine::Http& inner_;
    SessionScript& script_;
    int made_ = 0;
    std::vector<Watched*> live_;  // transfers not yet seen complete; each takes itself out when gone
};

class RecordingFtp final : public engine::Ftp {
public:
    RecordingFtp(engine::Ftp& inner, SessionScript& script) : inner_(inner), script_(script) {}

    engine::FtpTicket submit(engine::FtpRequest request) override;
    std::optional<engine::FtpResult> poll(engine::FtpTicket ticket) override;
    void abort(engine::FtpTicket ticket) override { inner_.abort(ticket); }
    bool busy() const override { return inner_.busy(); }

private:
    engine::Ftp& inner_;
    SessionScript& script_;
    std::vector<engine::FtpTicket> submitted_;  // by serial
};

}  // namespace zorvik::app
