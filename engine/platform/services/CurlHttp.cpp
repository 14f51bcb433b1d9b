/*
 * Drives HTTP transfers on one libcurl multi handle from whichever thread calls poll(). start()
 * sets up an easy handle, wraps it in a transfer and adds it to the multi; poll() then moves the
 * live ones on and finishes those that ended. Finishing, aborting and destroying a transfer all go
 * through detach, which releases its handle once. The caller owns the transfer, and the live list
 * only points to it.
 */
#include "engine/platform/services/CurlHttp.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/services/FormBody.hpp"

namespace engine {
namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        if (!(info->features & CURL_VERSION_ASYNCHDNS))
            Log::warning("libcurl resolves names in the foreground: a slow DNS look-up will hold the frame");
    });
}

// Whether libcurl trusts a folder of hashed certificates besides its bundle file.
bool hasSystemCaFolder(CURL* easy) {
    // libcurl keeps ownership of the string it returns here, so it is not freed.
    char* folder = nullptr;
    return curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder) == CURLE_OK && folder && *folder;
}

}  // namespace

class CurlTransfer;

struct CurlHttp::Multi {
    Multi() : handle(curl_multi_init()) {}
    // Every transfer holds the multi handle, so none is left in it by now.
    ~Multi() { curl_multi_cleanup(handle); }
    void detach(CurlTransfer& t);

    CURLM* handle;
    // Not owned. A transfer leaves the list in detach, at the latest from its destructor, so no
    // pointer here dangles.
    std::vector<CurlTransfer*> live;
};

// One request and its reply. libcurl holds pointers to this object and its error buffer, so it
// must stay at one address while the handle lives. After an abort complete() stays false and
// error() empty, since no outcome was read.
class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<CurlHttp::Multi> multi, CURL* easy, std::size_t maxReply)
        : multi_(std::move(multi)), easy_(easy), maxReply_(maxReply) {
        errorBuffer_[0] = '\0';
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::write);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    }
    ~CurlTransfer() override { abort(); }

    bool complete() const override { return complete_; }
    const std::string& error() const override { return error_; }
    const std::string& body() const override { return body_; }
    void abort() override {
        if (easy_) multi_->detach(*this);
    }

    // The transfer has ended: its outcome is read and its handle released.
    void finish(CURLcode result) {
        // Tested first, because refusing the data also makes libcurl report a write error, which
        // would hide the real cause.
        if (tooLarge_)
            error_ = "the reply is larger than " + std::to_string(maxReply_) + " bytes";
        else if (result != CURLE_OK)
            error_ = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(result);
        else if (long status = responseStatus(); status < 200 || status > 299)
            error_ = "HTTP status " + std::to_string(status);
        // A failed transfer shows no body, not even the page sent with a 404. Redirects are not
        // followed, so a 302 fails as well.
        if (!error_.empty()) body_.clear();
        complete_ = true;
        // Comes last, as the status above is read from the handle that this frees.
        multi_->detach(*this);
    }

    // Called by Multi only.
    CURL* release() { return std::exchange(easy_, nullptr); }
    CURL* easy() const { return easy_; }

private:
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<CurlTransfer*>(self);
        std::size_t n = size * count;
        // The body arrives here already decompressed, so the limit holds for the unpacked size; a
        // reply of exactly maxReply_ bytes still passes.
        if (t->body_.size() + n > t->maxReply_) {
            t->tooLarge_ = true;
            return 0;  // ends the transfer with a write error
        }
        t->body_.append(data, n);
        return n;
    }

    long responseStatus() const {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    std::shared_ptr<CurlHttp::Multi> multi_;
    CURL* easy_;
    std::size_t maxReply_;
    char errorBuffer_[CURL_ERROR_SIZE];
    std::string body_;
    std::string error_;
    bool complete_ = false;
    bool tooLarge_ = false;
};

void CurlHttp::Multi::detach(CurlTransfer& t) {
    CURL* easy = t.release();
    if (!easy) return;
    // The easy handle must leave the multi before it is cleaned up.
    curl_multi_remove_handle(handle, easy);
    curl_easy_cleanup(easy);
    live.erase(std::remove(live.begin(), live.end(), &t), live.end());
}

CurlHttp::CurlHttp(HttpOptions options) : options_(std::move(options)) {
    initCurlOnce();
    multi_ = std::make_shared<Multi>();
}

// A transfer the caller still holds keeps Multi alive, but without this client's poll() it makes
// no more progress.
CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpTransfer> CurlHttp::get(const std::string& url) { return start(url, nullptr); }

std::unique_ptr<HttpTransfer> CurlHttp::postForm(const std::string& url, const std::vector<FormField>& fields) {
    std::string body = formBody(fields);
    return start(url, &body);
}

std::unique_ptr<HttpTransfer> CurlHttp::start(const std::string& url, const std::string* form) {
    CURL* easy = curl_easy_init();
    auto transfer = std::make_unique<CurlTransfer>(multi_, easy, options_.maxReplyBytes);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(options_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(options_.lowSpeedTime.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options_.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.extraCaFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.extraCaFile.c_str());
    else if (hasSystemCaFolder(easy))
        // The whole bundle file is parsed on the frame at every handshake (some 40 ms each); the
        // hashed folder of the same authorities is read only for the issuer a peer names.
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    // Any encoding libcurl can decode; the long score list travels compressed.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zorvik");
    if (form) {
        // The size has to be set before the copy: libcurl then copies that many bytes instead of
        // stopping at the first NUL. The copy is needed because postForm's body is gone when it
        // returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(form->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->c_str());
    }
    // Nothing is sent yet; the transfer first moves at the next poll().
    curl_multi_add_handle(multi_->handle, easy);
    multi_->live.push_back(transfer.get());
    return transfer;
}

void CurlHttp::poll() {
    if (multi_->live.empty()) return;
    int running = 0;
    curl_multi_perform(multi_->handle, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CurlTransfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        // finish() removes the handle from the multi, which invalidates the message, so the result
        // is read as its argument and the message is not touched afterwards.
        if (t) t->finish(message->data.result);
    }
}

// Counts transfers that have neither finished nor been aborted, including those not yet polled.
bool CurlHttp::pending() const { return !multi_->live.empty(); }

}  // namespace engine
