#include "engine/platform/services/FtpTransfer.hpp"

#include <curl/curl.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/services/RemotePath.hpp"

namespace engine {
namespace {

// One deleter for the three things curl allocates; the pointer type picks the matching free
// function.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    void operator()(char* s) const { curl_free(s); }
};
using Easy = std::unique_ptr<CURL, CurlDeleter>;
using Slist = std::unique_ptr<curl_slist, CurlDeleter>;

// Requests may start on several threads at once; call_once makes the others wait until the global
// set-up is done.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A line break inside a path would end the FTP command early and start another, so runFtpRequest
// turns such text away before it builds anything. Reading as unsigned char keeps UTF-8 bytes from
// 0x80 up from comparing as negative and being refused.
bool hasControlByte(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// Each part between "/" escaped, so spaces, ":" and "%" in names reach the server unchanged.
std::string escapedPath(CURL* curl, std::string_view path) {
    // The slashes are copied as they are, since escaping them would merge the folders into one
    // name: "my maps/50%" gives "my%20maps/50%25".
    std::string out;
    std::size_t from = 0;
    for (;;) {
        std::size_t slash = path.find('/', from);
        std::string_view part = path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        std::unique_ptr<char, CurlDeleter> escaped(curl_easy_escape(curl, part.data(), int(part.size())));
        out += escaped ? escaped.get() : "";
        if (slash == std::string_view::npos) return out;
        out += '/';
        from = slash + 1;
    }
}

// The folder part of "ftp://host:port/folder/", unescaped: commands (MKD, DELE, RNFR) run in the
// login folder and must name it themselves.
std::string addressFolder(CURL* curl, const std::string& address) {
    std::size_t scheme = address.find("://");
    std::size_t slash = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (slash == std::string::npos) return {};
    std::string folder = address.substr(slash + 1);
    int length = 0;
    std::unique_ptr<char, CurlDeleter> plain(curl_easy_unescape(curl, folder.data(), int(folder.size()), &length));
    return plain ? std::string(plain.get(), std::size_t(length)) : std::string();
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// CURLE_ABORTED_BY_CALLBACK stands for each non-zero return of onProgress, its own time-out
// included, so runFtpRequest looks at notSecuredInTime before it uses this status.
FtpStatus statusOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return FtpStatus::Done;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
        case CURLE_FTP_PORT_FAILED:
        case CURLE_FTP_ACCEPT_FAILED: return FtpStatus::NoConnection;
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_FTP_ACCEPT_TIMEOUT: return FtpStatus::TimedOut;
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return FtpStatus::Insecure;
        case CURLE_LOGIN_DENIED: return FtpStatus::LoginRefused;
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_QUOTE_ERROR:
        case CURLE_UPLOAD_FAILED:
        case CURLE_REMOTE_DISK_FULL:
        case CURLE_REMOTE_FILE_EXISTS:
        case CURLE_FTP_COULDNT_RETR_FILE:
        case CURLE_FTP_COULDNT_SET_TYPE: return FtpStatus::Refused;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return FtpStatus::BadRequest;
        case CURLE_ABORTED_BY_CALLBACK: return FtpStatus::Aborted;
        default: return FtpStatus::Failed;
    }
}

// State of one request, shared by runFtpRequest and the callbacks, which get it as their user
// pointer. It refers to the request and the abort flag without owning them, so both must outlive
// the transfer.
struct Exchange {
    const FtpRequest& request;
    const std::atomic<bool>& abort;
    CURL* curl;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    std::string received{};
    bool tooLarge = false;
    bool secured = false;       // the control connection is up and under TLS
    bool notSecuredInTime = false;
};

// curl passes 1 as the second argument, so the third is the byte count. Returning fewer bytes than
// given makes curl end the transfer with a write error; tooLarge keeps the real reason. Exactly 32
// MiB still fits, one byte more does not.
std::size_t onData(char* data, std::size_t, std::size_t size, void* user) {
    auto& x = *static_cast<Exchange*>(user);
    if (x.received.size() + size > kFtpDownloadLimit) {
        x.tooLarge = true;
        return 0;
    }
    x.received.append(data, size);
    return size;
}

// Hands out the next piece of the upload: with a buffer of 65536, 100000 bytes go as 65536 and
// then 34464. A further call would return 0, which curl reads as the end of the data.
std::size_t onSend(char* buffer, std::size_t, std::size_t size, void* user) {
    auto& x = *static_cast<Exchange*>(user);
    std::size_t n = std::min(size, x.request.bytes.size() - x.sent);
    x.request.bytes.copy(buffer, n, x.sent);
    x.sent += n;
    return n;
}

// Whether the control connection is up and secured, as far as curl has got.
bool secured(CURL* curl) {
    // Each time stays 0 until curl has finished that step, so both must be above 0.
    curl_off_t connected = 0, handshaken = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
    curl_easy_getinfo(curl, CURLINFO_APPCONNECT_TIME_T, &handshaken);
    return connected > 0 && handshaken > 0;
}

// A non-zero return makes curl stop. The abort flag is looked at on each call, the connect
// time-out only until the control connection is secured.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& x = *static_cast<Exchange*>(user);
    if (x.abort.load()) return 1;
    // Once true, secured stays true, so a long login or transfer is not measured against the
    // connect time-out.
    if (!x.secured && !(x.secured = secured(x.curl))) {
        std::chrono::duration<double> waited = std::chrono::steady_clock::now() - x.start;
        if (waited.count() > x.request.server.timeouts.connectSeconds) {
            x.notSecuredInTime = true;
            return 1;
        }
    }
    return 0;
}

// The system's authorities and the configured ones, in one bundle: curl takes one or the other.
std::optional<std::string> authorities(CURL* curl, const std::string& caFile) {
    std::string bundle;
    char* systemBundle = nullptr;
    // The added newline keeps the last line of the system's bundle apart from the first line of
    // the configured one. A system bundle that cannot be read is skipped, whereas an unreadable
    // configured file fails the whole call.
    if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemBundle) == CURLE_OK && systemBundle)
        if (std::optional<std::string> system = readFile(systemBundle)) bundle = std::move(*system) + "\n";
    std::optional<std::string> extra = readFile(caFile);
    if (!extra) return std::nullopt;
    return bundle + *extra;
}

void setCommon(CURL* c, const FtpServer& s, Exchange& x) {
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // TLS 1.2 exactly: this curl (7.88) closes a TLS 1.3 upload's data connection before the
    // server has read its end, and vsftpd then refuses the file (426).
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
    curl_easy_setopt(c, CURLOPT_FTPPORT, nullptr);  // passive
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);  // binary
    // Whole paths from the login folder and never a change of folder: on a session's reused
    // connection every command then runs where the first one did.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    // curl counts its connect time-out from the start of the request up to each data connection
    // secured, the login and the commands before the transfer included: with it at the connect
    // time-out, a server that is slow but sound lost every transfer as "no connection". So the
    // connect phase has the whole request's time, securing the control connection has the connect
    // time-out (onProgress), and so has every reply of the server.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(s.timeouts.totalSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(s.timeouts.connectSeconds + 0.999));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(s.timeouts.lowSpeedSeconds + 0.999));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, s.timeouts.lowSpeedBytes);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(s.timeouts.totalSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &x);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &x);
}

// The commands of an operation that transfers nothing, with paths from the login folder.
std::vector<std::string> commandLines(const FtpRequest& request, const std::string& folder) {
    const std::string path = joinRemote(folder, request.remotePath);
    switch (request.operation) {
        case FtpOperation::Delete: return {"DELE " + path};
        case FtpOperation::MakeDirectory: return {"MKD " + path};
        case FtpOperation::Rename: return {"RNFR " + path, "RNTO " + joinRemote(folder, request.newPath)};
        default: return {};
    }
}

FtpResult refused(std::string why) { return {FtpStatus::BadRequest, std::move(why), {}, {}}; }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // NLST of a folder by its path names each entry with that path before it.
        if (std::size_t slash = line.rfind('/'); slash != std::string::npos) line.erase(0, slash + 1);
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

}  // namespace

struct FtpSession::Handle {
    Easy curl;
};

FtpSession::FtpSession() = default;
FtpSession::~FtpSession() = default;

void FtpSession::close() { handle_.reset(); }

FtpResult FtpSession::run(const FtpRequest& request, const std::atomic<bool>& abort) {
    initCurlOnce();
    if (hasControlByte(request.remotePath) || hasControlByte(request.newPath) || hasControlByte(request.server.address))
        return refused("a control byte in the address or path");
    if (!handle_) handle_ = std::make_unique<Handle>(Handle{Easy(curl_easy_init())});
    if (!handle_->curl) {
        handle_.reset();
        return {FtpStatus::Failed, "curl cannot start", {}, {}};
    }
    CURL* c = handle_->curl.get();
    // Every option anew; the connection of the previous request stays for curl to reuse.
    curl_easy_reset(c);
    Exchange x{request, abort, c};
    setCommon(c, request.server, x);
    std::string bundle;
    if (!request.server.caFile.empty()) {
        std::optional<std::string> loaded = authorities(c, request.server.caFile);
        if (!loaded) return refused("cannot read the certificate file " + request.server.caFile);
        bundle = std::move(*loaded);
        curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }

    const std::string& address = request.server.address;
    std::string url = joinRemote(address, escapedPath(c, request.remotePath));
    Slist commands;
    switch (request.operation) {
        case FtpOperation::Upload:
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_READFUNCTION, onSend);
            curl_easy_setopt(c, CURLOPT_READDATA, &x);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.bytes.size()));
            break;
        case FtpOperation::Download: break;
        case FtpOperation::List:
            url = joinRemote(url, "/");
            curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
            // Into the folder first: a listing of a missing folder is then refused, not empty.
            // The connection is left in that folder, so the session ends with it (CurlFtp).
            curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
            break;
        case FtpOperation::Delete:
        case FtpOperation::MakeDirectory:
        case FtpOperation::Rename: {
            // Sent in the login folder, before any transfer; nothing is transferred.
            const std::string folder = addressFolder(c, address);
            for (const std::string& line : commandLines(request, folder))
                commands.reset(curl_slist_append(commands.release(), line.c_str()));
            curl_easy_setopt(c, CURLOPT_QUOTE, commands.get());
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
            url = address;
            break;
        }
    }
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    CURLcode code = curl_easy_perform(c);
    FtpResult result;
    result.status = x.tooLarge ? FtpStatus::Failed : x.notSecuredInTime ? FtpStatus::TimedOut : statusOf(code);
    result.detail = x.tooLarge           ? "the download is too large"
                    : x.notSecuredInTime ? "no secured connection within the connect time-out"
                                         : (*error ? error : curl_easy_strerror(code));
    if (result.ok() && request.operation == FtpOperation::Download) result.bytes = std::move(x.received);
    if (result.ok() && request.operation == FtpOperation::List) result.names = linesOf(x.received);
    return result;
}

}  // namespace engine
