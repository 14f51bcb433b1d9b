#pragma once
// HTTP on a libcurl multi handle: every transfer runs in the background and poll() moves them all
// forward without blocking (the resolver runs in its own thread). Every transfer has a connect
// time-out, a low-speed limit and a total time-out, since curl's own defaults wait minutes to
// connect and forever to finish; HTTPS peers and host names are always checked.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/services/Http.hpp"

namespace engine {

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    // A transfer slower than this many bytes a second for lowSpeedTime fails. Longer than the
    // longest wait of a caller for its reply (20 s), so a silent server ends in the caller's own
    // time-out even when slow frames stretch that wait on the wall clock.
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedTime{40};
    std::chrono::milliseconds totalTimeout{60'000};
    // A larger reply fails rather than fill the memory.
    std::size_t maxReplyBytes = std::size_t(64) << 20;
    // Certificates trusted beside the system's (a PEM file); empty: the system's alone.
    std::string extraCaFile;
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpOptions options = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::unique_ptr<HttpTransfer> get(const std::string& url) override;
    std::unique_ptr<HttpTransfer> postForm(const std::string& url, const std::vector<FormField>& fields) override;
    void poll() override;
    bool pending() const override;

    struct Multi;

private:
    std::unique_ptr<HttpTransfer> start(const std::string& url, const std::string* formBody);

    HttpOptions options_;
    // Shared with the transfers, so one that outlives the client still releases itself safely.
    std::shared_ptr<Multi> multi_;
};

// The fields as one application/x-www-form-urlencoded body, in their order.
std::string formBody(const std::vector<FormField>& fields);

}  // namespace engine
