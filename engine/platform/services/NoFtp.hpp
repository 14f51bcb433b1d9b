#pragma once
// The FTP client of a platform without FTP (a browser page cannot open such a connection): every
// request ends at once, refused unsent, and available() tells the game so before it asks.
#include <cstdint>
#include <map>

#include "engine/services/Ftp.hpp"

namespace engine {

class NoFtp final : public Ftp {
public:
    bool available() const override { return false; }
    FtpTicket submit(FtpRequest request) override;
    std::optional<FtpResult> poll(FtpTicket ticket) override;
    void abort(FtpTicket ticket) override { results_.erase(ticket.value); }
    bool busy() const override { return false; }

private:
    std::map<std::uint64_t, FtpResult> results_;
    std::uint64_t nextTicket_ = 1;
};

}  // namespace engine
