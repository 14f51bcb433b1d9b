#pragma once
// HTTP in a browser: each request goes through emscripten's fetch, which the browser runs between
// frames, so nothing ever holds up the frame loop. The browser decodes compressed replies and
// keeps to the page's origin rules; the whole request has a time-out, as on the desktop.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/services/Http.hpp"

namespace engine {

class FetchHttp final : public Http {
public:
    explicit FetchHttp(std::chrono::milliseconds totalTimeout = std::chrono::milliseconds(60'000),
                       std::size_t maxReplyBytes = std::size_t(64) << 20)
        : totalTimeout_(totalTimeout), maxReplyBytes_(maxReplyBytes) {}

    std::unique_ptr<HttpTransfer> get(const std::string& url) override;
    std::unique_ptr<HttpTransfer> postForm(const std::string& url, const std::vector<FormField>& fields) override;
    // The browser moves the requests on by itself.
    void poll() override {}
    bool pending() const override { return *running_ > 0; }

private:
    std::unique_ptr<HttpTransfer> start(const std::string& url, const std::string* formBody);

    std::chrono::milliseconds totalTimeout_;
    std::size_t maxReplyBytes_;
    // Shared with the transfers, which may outlive the client.
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};

}  // namespace engine
