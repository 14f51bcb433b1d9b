/*
 * Carries one connection through its requests: it waits for bytes, reads and checks the head,
 * reads the body, calls the handler, writes the reply, then waits again or closes. Each step
 * starts the next from its completion handler. The pending operation holds a shared pointer to the
 * session, so the session and its place in the counts go once nothing is pending. One timer, set
 * anew at each stage, bounds them by closing the socket.
 */
#include "server/http/HttpSession.hpp"

#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "server/http/HeaderValues.hpp"
#include "server/http/UrlForm.hpp"

namespace zorvik::scores {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

constexpr std::size_t kBufferBytes = 32 * 1024;
// After a reply that ends the connection, what the client still sends is read and dropped for
// this long, so closing does not reset the connection before the client has read the reply.
constexpr std::chrono::milliseconds kDrainTime{1000};
constexpr std::size_t kDrainBytes = 4096;
// What an idle connection reads at once when its next request begins.
constexpr std::size_t kFirstRead = 1024;

// The status for a request that could not be read; anything that is not a size limit counts as
// malformed.
int statusOfReadError(const error_code& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return 431;
    if (error == http::error::body_limit) return 413;
    return 400;
}

// Errors after which a reply has no one to reach or no socket to go through, so the session just
// closes.
bool isConnectionEnd(const error_code& error) {
    return error == http::error::end_of_stream || error == asio::error::eof ||
           error == asio::error::connection_reset || error == asio::error::operation_aborted ||
           error == asio::error::bad_descriptor || error == http::error::partial_message ||
           error == asio::ssl::error::stream_truncated;
}

std::string_view view(beast::string_view text) { return {text.data(), text.size()}; }

// One connection, over a plain socket or a TLS stream. It must be owned by a shared_ptr before
// start(), as the handlers take their references from it.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    // The timer takes its executor from `stream_`, which is therefore declared first. The buffer's
    // argument is a ceiling on its size, not memory taken at once.
    Session(HttpServer::Impl& server, Stream stream, ConnectionCounts::Slot slot, std::string peer)
        : server_(server),
          limits_(server.options.limits),
          stream_(std::move(stream)),
          timer_(stream_.get_executor()),
          buffer_(kBufferBytes),
          slot_(std::move(slot)),
          peer_(std::move(peer)) {}

    void start() {
        if constexpr (kTls) {
            // The handshake gets the time of a request, so a client that stalls in it is closed
            // too.
            arm(limits_.requestTime);
            stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](error_code e) {
                if (e) return self->close();
                self->waitForRequest();
            });
        } else {
            waitForRequest();
        }
    }

private:
    static constexpr bool kTls = !std::is_same_v<Stream, tcp::socket>;
    using Reply = http::response<http::span_body<const char>>;

    tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

    // Closes the connection once `time` has passed, unless armed again before.
    void arm(std::chrono::milliseconds time) {
        // Setting a new time cancels the earlier wait, whose handler then gets an error and does
        // nothing.
        timer_.expires_after(time);
        // Weak, so a running timer does not keep a finished session alive.
        timer_.async_wait([weak = this->weak_from_this()](error_code e) {
            if (e) return;
            if (const auto self = weak.lock()) {
                self->timedOut_ = true;
                self->close();
            }
        });
    }

    // Closing makes pending operations fail, and their handlers may call this again; the second
    // call changes nothing.
    void close() {
        error_code ignored;
        socket().close(ignored);
        timer_.cancel();
    }

    // Idle until the next request's first bytes, read into the buffer; a pipelined request is
    // there already. Then the request's own deadline starts.
    void waitForRequest() {
        if (buffer_.size() > 0) return readHead();
        arm(limits_.keepAliveTime);
        stream_.async_read_some(buffer_.prepare(kFirstRead), [self = this->shared_from_this()](error_code e, std::size_t n) {
            // An idle connection that runs out of time ends here, without a report to onLimit.
            if (e) return self->close();
            self->buffer_.commit(n);
            self->readHead();
        });
    }

    void readHead() {
        // A parser serves one message, so each request needs a new one with its limits set again.
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(limits_.headBytes));
        parser_->body_limit(limits_.bodyBytes);
        arm(limits_.requestTime);
        http::async_read_header(stream_, buffer_, *parser_, [self = this->shared_from_this()](error_code e, std::size_t) {
            self->onHead(e);
        });
    }

    void onHead(const error_code& error) {
        if (error) return onReadError(error);
        const auto& head = parser_->get();
        // A name sent twice counts as two lines.
        if (static_cast<std::size_t>(std::distance(head.begin(), head.end())) > limits_.headerLines)
            return refuse(431, "head");
        // Version 11 stands for HTTP/1.1, which requires Host. The empty limit name means the
        // refusal is not reported as a limit.
        if (head.version() >= 11 && head.find(http::field::host) == head.end()) return refuse(400, "");
        // Bodies are not decompressed, so only an unencoded one can be passed on.
        if (const auto coding = head.find(http::field::content_encoding);
            coding != head.end() && lowered(view(coding->value())) != "identity")
            return refuse(415, "encoding");
        // The message has no body to wait for.
        if (parser_->is_done()) return answer();
        // Asked only after the checks above, so a client waiting for leave is not told to send a
        // body that they refuse.
        if (lowered(view(head[http::field::expect])) == "100-continue") {
            static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            return asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                                     [self = this->shared_from_this()](error_code e, std::size_t) {
                                         if (e) return self->close();
                                         self->readBody();
                                     });
        }
        readBody();
    }

    void readBody() {
        http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](error_code e, std::size_t) {
            if (e) return self->onReadError(e);
            self->answer();
        });
    }

    void onReadError(const error_code& error) {
        // Looked at first: a closed socket makes the read fail with operation_aborted, which would
        // otherwise pass for the client's leaving.
        if (timedOut_) {
            server_.onLimit("deadline");
            return close();
        }
        if (isConnectionEnd(error)) return close();
        const int status = statusOfReadError(error);
        refuse(status, status == 431 ? "head" : status == 413 ? "body" : "");
    }

    HttpRequest requestOf(const http::request<http::string_body>& message) const {
        HttpRequest request;
        request.method = std::string(view(message.method_string()));
        request.target = std::string(view(message.target()));
        // For "/a?b=1" the mark is at 2: the path is "/a" and the form is parsed from "b=1".
        // Without a mark, the path is the whole target.
        const std::size_t question = request.target.find('?');
        request.path = decodeUrl(std::string_view(request.target).substr(0, question), false);
        if (question != std::string::npos) parseForm(std::string_view(request.target).substr(question + 1), request.form);
        for (const auto& field : message) request.headers.emplace_back(lowered(view(field.name_string())), view(field.value()));
        // Compared by its start, since parameters such as a charset may follow. The body's fields
        // join those of the query.
        if (lowered(view(message[http::field::content_type])).starts_with("application/x-www-form-urlencoded"))
            parseForm(message.body(), request.form);
        // Needs the headers filled in above, in lower case.
        request.client = server_.options.trustedProxies.clientOf(peer_, request.header("x-forwarded-for"));
        return request;
    }

    void answer() {
        const auto& message = parser_->get();
        // Runs on the loop's thread, so the other connections of this loop wait until the handler
        // returns.
        HttpReply reply = server_.handler(requestOf(message));
        ++requests_;
        // With a limit of 3, the first two replies may keep the connection and the third ends it.
        const bool keepAlive = message.keep_alive() && requests_ < limits_.requestsPerConnection;
        send(std::move(reply), keepAlive, message.method() == http::verb::head, message.version());
    }

    // Always ends the connection: part of the request may be unread, and its bytes would be taken
    // for the next one.
    void refuse(int status, std::string_view limit) {
        if (!limit.empty()) server_.onLimit(limit);
        send(HttpReply::empty(status), false, false, 11);
    }

    void send(HttpReply reply, bool keepAlive, bool headOnly, unsigned version) {
        // The write goes on after this method returns and the message only points at the body, so
        // both are kept in members until it completes.
        replyBody_ = reply.body;
        reply_.emplace(static_cast<http::status>(reply.status), version);
        Reply& out = *reply_;
        const std::size_t size = reply.bodySize();
        if (size > 0 || reply.status == 200) out.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) out.set(name, value);
        // A HEAD reply carries no body, yet its Content-Length below still gives the size a GET
        // would have.
        if (size > 0 && !headOnly) out.body() = {replyBody_->data(), size};
        // These two statuses have no body, so no length is stated.
        if (reply.status != 304 && reply.status != 204) out.content_length(size);
        out.keep_alive(keepAlive);
        if (keepAlive) out.set("Keep-Alive", keepAliveText());
        arm(limits_.requestTime);
        http::async_write(stream_, out, [self = this->shared_from_this(), keepAlive](error_code e, std::size_t) {
            // Released before waiting, so an idle connection holds no reply.
            self->reply_.reset();
            self->replyBody_.reset();
            if (e) return self->close();
            if (keepAlive) return self->waitForRequest();
            self->drainAndClose();
        });
    }

    std::string keepAliveText() const {
        // Whole seconds: the default 5000 ms gives "timeout=5, max=1000000".
        return "timeout=" + std::to_string(limits_.keepAliveTime.count() / 1000) +
               ", max=" + std::to_string(limits_.requestsPerConnection);
    }

    void drainAndClose() {
        error_code ignored;
        // Only the sending side ends here; the client sees the end of the reply while its own
        // bytes can still be read.
        socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Set once for the whole drain, not per read, so a client that keeps sending cannot
        // prolong it.
        arm(kDrainTime);
        drain();
    }

    void drain() {
        if (!drained_) drained_ = std::make_unique<char[]>(kDrainBytes);
        // Reads from the socket beneath any TLS, as the bytes are thrown away undecoded.
        socket().async_read_some(asio::buffer(drained_.get(), kDrainBytes), [self = this->shared_from_this()](error_code e, std::size_t) {
            if (e) return self->close();
            self->drain();
        });
    }

    // Not owned: the server has to outlive its sessions.
    HttpServer::Impl& server_;
    const HttpLimits& limits_;
    Stream stream_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<Reply> reply_;
    std::shared_ptr<const std::string> replyBody_;
    // Only a connection being closed has one.
    std::unique_ptr<char[]> drained_;
    // Its destructor gives the place back when the session goes.
    ConnectionCounts::Slot slot_;
    std::string peer_;
    std::size_t requests_ = 0;
    // Never reset, because the socket is closed once it is set.
    bool timedOut_ = false;
};

}  // namespace

void startSession(HttpServer::Impl& server, tcp::socket socket, ConnectionCounts::Slot slot, std::string peer) {
    if (server.tls) {
        using TlsStream = asio::ssl::stream<tcp::socket>;
        // start() is called apart from the constructor because shared_from_this() works only once
        // the shared_ptr exists. The TLS context is shared by the connections.
        std::make_shared<Session<TlsStream>>(server, TlsStream(std::move(socket), *server.tls), std::move(slot),
                                             std::move(peer))
            ->start();
    } else {
        std::make_shared<Session<tcp::socket>>(server, std::move(socket), std::move(slot), std::move(peer))->start();
    }
}

}  // namespace zorvik::scores
