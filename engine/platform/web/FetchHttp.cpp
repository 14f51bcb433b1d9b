#include "engine/platform/web/FetchHttp.hpp"

#include <emscripten/fetch.h>

#include <cstring>

#include "engine/platform/services/FormBody.hpp"

namespace engine {
namespace {

// emscripten_fetch_t's readyState once the request has ended, as XMLHttpRequest numbers it.
constexpr unsigned short kDone = 4;

class FetchTransfer final : public HttpTransfer {
public:
    FetchTransfer(std::shared_ptr<int> running, std::size_t maxReply) : running_(std::move(running)), maxReply_(maxReply) {
        ++*running_;
    }
    ~FetchTransfer() override { abort(); }

    bool complete() const override { return complete_; }
    const std::string& error() const override { return error_; }
    const std::string& body() const override { return body_; }
    void abort() override {
        if (!fetch_) return;
        // This emscripten's close frees a request in flight while its browser request goes on
        // and later writes into the freed memory: the request is left to end by itself, orphaned,
        // and closed then.
        emscripten_fetch_t* fetch = std::exchange(fetch_, nullptr);
        if (fetch->readyState == kDone)
            emscripten_fetch_close(fetch);
        else
            fetch->userData = nullptr;
        --*running_;
    }

    void start(const std::string& url, const std::string* form, std::chrono::milliseconds timeout) {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, form ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = unsigned(timeout.count());
        attr.userData = this;
        attr.onsuccess = &FetchTransfer::finished;
        attr.onerror = &FetchTransfer::finished;
        static const char* const formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
        if (form) {
            form_ = *form;
            attr.requestHeaders = formHeaders;
            attr.requestData = form_.data();
            attr.requestDataSize = form_.size();
        }
        fetch_ = emscripten_fetch(&attr, url.c_str());
        if (!fetch_) end("the browser refused the request");
    }

private:
    static void finished(emscripten_fetch_t* fetch) {
        // A time-out calls back without marking the request ended; from here on it is.
        fetch->readyState = kDone;
        auto* self = static_cast<FetchTransfer*>(fetch->userData);
        if (!self) {
            emscripten_fetch_close(fetch);
            return;
        }
        if (fetch->status >= 200 && fetch->status < 300) {
            if (std::size_t(fetch->numBytes) > self->maxReply_)
                self->error_ = "the reply is larger than " + std::to_string(self->maxReply_) + " bytes";
            else
                self->body_.assign(fetch->data, std::size_t(fetch->numBytes));
        } else if (fetch->status == 0) {
            // The browser tells a page no more than that: no connection, a time-out or a refusal.
            self->error_ = fetch->statusText[0] ? fetch->statusText : "no connection";
        } else {
            self->error_ = "HTTP status " + std::to_string(fetch->status);
        }
        self->abort();
        self->complete_ = true;
    }

    void end(std::string error) {
        error_ = std::move(error);
        complete_ = true;
        --*running_;
    }

    std::shared_ptr<int> running_;
    std::size_t maxReply_;
    emscripten_fetch_t* fetch_ = nullptr;
    std::string form_;
    std::string body_;
    std::string error_;
    bool complete_ = false;
};

}  // namespace

std::unique_ptr<HttpTransfer> FetchHttp::get(const std::string& url) { return start(url, nullptr); }

std::unique_ptr<HttpTransfer> FetchHttp::postForm(const std::string& url, const std::vector<FormField>& fields) {
    const std::string body = formBody(fields);
    return start(url, &body);
}

std::unique_ptr<HttpTransfer> FetchHttp::start(const std::string& url, const std::string* form) {
    auto transfer = std::make_unique<FetchTransfer>(running_, maxReplyBytes_);
    transfer->start(url, form, totalTimeout_);
    return transfer;
}

}  // namespace engine
