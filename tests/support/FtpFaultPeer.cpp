/*
 * Runs a small FTP server on loopback for fault tests: an acceptor thread hands every control
 * connection to its own worker, which reads a command line, logs it, and dispatches on the verb.
 * Files live in one map shared by all sessions, while folder, passive listener and pending rename
 * belong to the session. A transfer claims the listener offered by the last EPSV or PASV, opens a
 * data connection, and there acts out the fault chosen at construction. One mutex guards the
 * files, the command log, the verb whose reply is to be lost, and the set of open sockets. Waits
 * are cut into short steps so that destruction can end them.
 */
#include "tests/support/FtpFaultPeer.hpp"

#include <openssl/ssl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "tests/support/FaultPeer.hpp"
#include "tests/support/PeerSockets.hpp"

namespace enginetest {
namespace {

// A client that has not dialled the passive port by then never will.
constexpr int kAcceptWaitSteps = 1500;
constexpr std::size_t kChunk = 64 << 10;
const std::string kGreeting = "220 Serwer wsparcia gotowy do pracy";

// Writes in pieces of at most 64 KiB: 150000 bytes go as 65536, 65536 and 18928. Empty input
// writes nothing and counts as success.
bool sendTls(SSL* ssl, std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size(); sent += kChunk)
        if (SSL_write(ssl, bytes.data() + sent, int(std::min(kChunk, bytes.size() - sent))) <= 0) return false;
    return true;
}

// "Kody/KOD.txt" for "KOD.txt" in the folder "/Kody", or for "/Kody/KOD.txt" anywhere.
std::string resolved(const std::string& folder, const std::string& name) {
    // Callers pass the session folder with a slash in front, so at the root the joined path begins
    // "//"; the loop below strips every leading slash. The root itself comes out as an empty path.
    std::string path = name.starts_with('/') ? name : folder + "/" + name;
    while (path.starts_with('/')) path.erase(0, 1);
    while (path.ends_with('/')) path.pop_back();
    return path;
}

}  // namespace

// State of one control connection. It lives on the stack of its worker in serve and no other
// thread touches it, so it needs no lock.
struct FtpFaultPeer::Control {
    int socket = -1;
    SSL* ssl = nullptr;
    std::string pending;
    std::string folder;
    int passive = -1;              // the listener the last EPSV or PASV offered
    std::string renameFrom;        // the path the last RNFR named
    bool mute = false;             // replies are lost
    std::vector<int> neverAccepted;  // listeners kept open, unanswered, until the end

    // Sends one reply, through TLS once ssl is set and plain before that. A mute session reports
    // success, so the command still runs to its end while the client hears nothing.
    bool say(const std::string& line) {
        if (mute) return true;
        const std::string bytes = line + "\r\n";
        if (ssl) return SSL_write(ssl, bytes.data(), int(bytes.size())) > 0;
        sendAll(socket, bytes);
        return true;
    }
    // Returns the next command without its line ending, or nothing when the connection ends or
    // fails. Bytes past the first line stay in pending: after "USER a\r\nPASS b\r\n" arrives in
    // one read, the first call gives "USER a" and the second "PASS b" without reading again.
    std::optional<std::string> line() {
        for (;;) {
            if (std::size_t end = pending.find("\r\n"); end != std::string::npos) {
                std::string text = pending.substr(0, end);
                pending.erase(0, end + 2);
                return text;
            }
            char buffer[1024];
            int n = ssl ? SSL_read(ssl, buffer, sizeof buffer) : int(::recv(socket, buffer, sizeof buffer, 0));
            if (n <= 0) return std::nullopt;
            pending.append(buffer, std::size_t(n));
        }
    }
};

FtpFaultPeer::FtpFaultPeer(DataFault fault, const testing_support::TestCertificate& cert) : fault_(fault) {
    tls_ = SSL_CTX_new(TLS_server_method());
    if (!tls_ || SSL_CTX_use_certificate_chain_file(tls_, cert.certFile().c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_, cert.keyFile().c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("the FTP fault peer cannot load its certificate");
    listener_ = listenOnLoopback(port_, 16);
    if (listener_ < 0) throw std::runtime_error("the FTP fault peer has no loopback port");
    // Started last, because the loop uses the listener and its workers use the TLS context.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

// The order matters. Joining the acceptor first means no worker can be added while the list is
// walked. The lock is released before the workers are joined, since each takes it in untrack on
// its way out. The TLS context goes last because workers create sessions from it.
FtpFaultPeer::~FtpFaultPeer() {
    stopping_ = true;
    acceptor_.join();
    {
        // Wakes every worker blocked on a read.
        std::lock_guard lock(mutex_);
        for (int s : open_) ::shutdown(s, SHUT_RDWR);
    }
    for (std::thread& t : workers_) t.join();
    ::close(listener_);
    SSL_CTX_free(tls_);
}

// Replaces whatever the path held. It takes the mutex, which is not recursive, so it must not be
// called with the lock held.
void FtpFaultPeer::put(const std::string& path, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(bytes);
}

bool FtpFaultPeer::has(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return files_.count(path) != 0;
}

std::map<std::string, std::string> FtpFaultPeer::files() const {
    // The copy is made under the lock, so a test sees one consistent moment and not a map that
    // workers are changing.
    std::lock_guard lock(mutex_);
    return files_;
}

std::string FtpFaultPeer::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

bool FtpFaultPeer::pause(double seconds) const { return pauseUnlessStopping(seconds, stopping_); }

void FtpFaultPeer::track(int socket) {
    std::lock_guard lock(mutex_);
    open_.insert(socket);
}

void FtpFaultPeer::untrack(int socket) {
    std::lock_guard lock(mutex_);
    open_.erase(socket);
}

void FtpFaultPeer::acceptLoop() {
    while (!stopping_) {
        if (!readable(listener_, kPeerStepMilliseconds)) continue;
        int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        // Tracked before the worker starts, so the destructor can shut the socket down even if
        // that thread has not yet run.
        track(socket);
        workers_.emplace_back([this, socket] { serve(socket); });
    }
}

void FtpFaultPeer::serve(int socket) {
    // TLS writes to a client that has gone raise SIGPIPE in the writing thread: this one ignores it.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    Control c;
    c.socket = socket;
    if (c.say(kGreeting)) {
        while (std::optional<std::string> line = c.line()) {
            std::size_t space = line->find(' ');
            // Without a space the whole line is the verb: "PWD" gives "PWD" and an empty argument,
            // "CWD Kody" gives "CWD" and "Kody".
            std::string verb = line->substr(0, space);
            std::string argument = space == std::string::npos ? "" : line->substr(space + 1);
            {
                std::lock_guard lock(mutex_);
                // Logged before the command runs, so a command whose reply is late or lost still
                // shows. The separating space is written even without an argument: "PWD" is logged
                // as "PWD ".
                commands_ += verb + " " + (verb == "PASS" ? "****" : argument) + "\n";
            }
            // Handled ahead of the lost-reply check and the reply delay, so QUIT is answered at
            // once.
            if (verb == "QUIT") {
                c.say("221 Goodbye.");
                break;
            }
            {
                std::lock_guard lock(mutex_);
                // The loss is used up by the first session that sends the verb. The command below
                // still takes effect, then the loop ends and the connection closes; the same verb
                // on a new connection is answered.
                c.mute = verb == lostReply_;
                if (c.mute) lostReply_.clear();
            }
            command(c, verb, argument);
            if (stopping_ || c.mute) break;
        }
    }
    // SSL_free does not close the descriptor given by SSL_set_fd, so the socket is closed
    // separately below.
    if (c.ssl) SSL_free(c.ssl);
    for (int s : c.neverAccepted) ::close(s);
    if (c.passive >= 0) ::close(c.passive);
    // Untracked before it is closed: afterwards the system may reuse the number, and the
    // destructor would shut down some other socket.
    untrack(socket);
    ::close(socket);
}

void FtpFaultPeer::answerSlowly(double seconds) { replyDelay_ = seconds; }

void FtpFaultPeer::loseReplyTo(std::string verb) {
    std::lock_guard lock(mutex_);
    lostReply_ = std::move(verb);
}

// Carries out one verb and sends its reply. The delay comes before any lock is taken, so a slow
// peer does not hold up put or has in the test's thread.
void FtpFaultPeer::command(Control& c, const std::string& verb, const std::string& argument) {
    if (!pause(replyDelay_)) return;
    if (verb == "AUTH") {
        // Must go out while ssl is still null: the client expects this reply in plain text and
        // starts its handshake only after it.
        c.say("234 Proceed with negotiation.");
        c.ssl = SSL_new(tls_);
        SSL_set_fd(c.ssl, c.socket);
        // After a failed handshake the shutdown makes the next read in serve fail, which ends the
        // session through the usual cleanup.
        if (SSL_accept(c.ssl) != 1) ::shutdown(c.socket, SHUT_RDWR);
    } else if (verb == "USER") {
        c.say("331 Please specify the password.");
    } else if (verb == "PASS") {
        c.say("230 Login successful.");
    } else if (verb == "PBSZ") {
        c.say("200 PBSZ=0");
    } else if (verb == "PROT") {
        c.say("200 PROT now Private.");
    } else if (verb == "TYPE") {
        c.say("200 Switching mode.");
    } else if (verb == "PWD") {
        c.say("257 \"/" + c.folder + "\" is the current directory");
    } else if (verb == "CWD") {
        // Any folder is accepted, since folders exist only as prefixes of file paths. From "Kody",
        // "A" leads to "Kody/A" and "/A" to "A".
        c.folder = resolved("/" + c.folder, argument);
        c.say("250 Directory successfully changed.");
    } else if (verb == "EPSV" || verb == "PASV") {
        if (c.passive >= 0) ::close(c.passive);
        int port = 0;
        c.passive = listenOnLoopback(port, 4);
        // The port number is kept and announced although its listener is gone, so the client's
        // connection is refused. With passive at -1 a later transfer answers 425.
        if (fault_ == DataFault::PortClosed) {
            ::close(c.passive);
            c.passive = -1;
        }
        // PASV splits the port into two bytes: 50000 is sent as 195,80, because 195 * 256 + 80 =
        // 50000.
        if (verb == "EPSV") c.say("229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
        else c.say("227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," + std::to_string(port % 256) + ").");
    } else if (verb == "SIZE") {
        std::lock_guard lock(mutex_);
        auto file = files_.find(resolved("/" + c.folder, argument));
        if (file == files_.end()) c.say("550 Could not get file size.");
        else c.say("213 " + std::to_string(file->second.size()));
    } else if (verb == "DELE") {
        std::lock_guard lock(mutex_);
        bool removed = files_.erase(resolved("/" + c.folder, argument)) != 0;
        c.say(removed ? "250 Delete operation successful." : "550 Delete operation failed.");
    } else if (verb == "RNFR") {
        std::lock_guard lock(mutex_);
        // Remembered even when the file is missing; RNTO looks it up again and then refuses.
        c.renameFrom = resolved("/" + c.folder, argument);
        c.say(files_.count(c.renameFrom) ? "350 Ready for RNTO." : "550 RNFR command failed.");
    } else if (verb == "RNTO") {
        std::lock_guard lock(mutex_);
        // The exchange empties the remembered path, so one RNFR serves one RNTO, successful or
        // not.
        auto file = files_.find(std::exchange(c.renameFrom, {}));
        if (file == files_.end()) {
            c.say("503 RNFR required first.");
        } else {
            // The content is moved out before erase invalidates the iterator. Erasing before
            // storing also lets a file be renamed to its own name; another file at the target is
            // replaced.
            std::string bytes = std::move(file->second);
            files_.erase(file);
            files_[resolved("/" + c.folder, argument)] = std::move(bytes);
            c.say("250 Rename successful.");
        }
    } else if (verb == "MKD") {
        // Nothing is stored: a folder shows only through the files put under it.
        c.say("257 \"" + argument + "\" created");
    } else if (verb == "RETR" || verb == "STOR" || verb == "NLST") {
        // NLST lists the current folder and ignores its argument.
        transfer(c, verb, verb == "NLST" ? c.folder : resolved("/" + c.folder, argument));
    } else {
        // What any FTP server answers to a verb it does not speak; our client sends none of these.
        c.say("502 Command not implemented.");
    }
}

// Takes the listener out of the session, so each EPSV or PASV serves at most one data connection.
// Gives -1 when none was offered, when the fault forbids accepting, when the wait runs out, or
// when the peer is stopping.
int FtpFaultPeer::acceptData(Control& c) {
    int listener = std::exchange(c.passive, -1);
    if (listener < 0) return -1;
    // The kernel completes the client's connection from the backlog, so the client believes it is
    // connected. Closing the listener here would end that illusion.
    if (fault_ == DataFault::NeverAccepted) {
        c.neverAccepted.push_back(listener);
        return -1;
    }
    int data = -1;
    // 1500 steps of 20 ms make about 30 seconds.
    for (int step = 0; step < kAcceptWaitSteps && !stopping_ && data < 0; ++step)
        if (readable(listener, kPeerStepMilliseconds)) data = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    if (data >= 0) {
        // Counted before any TLS, so connections whose handshake fails are included.
        ++dataConnections_;
        track(data);
    }
    return data;
}

// Gathers what is to be sent, accepts the data connection, then runs the fault or the real
// transfer. The content is copied under the lock, so a transfer lasting many seconds does not
// block the other users of the files.
void FtpFaultPeer::transfer(Control& c, const std::string& verb, const std::string& path) {
    std::string bytes;
    if (verb != "STOR") {
        std::lock_guard lock(mutex_);
        if (verb == "RETR") {
            auto file = files_.find(path);
            // Refused before the listener is claimed, so the offered port stays open for the next
            // transfer.
            if (file == files_.end()) {
                c.say("550 Failed to open file.");
                return;
            }
            bytes = file->second;
        } else {
            // For "Kody", the file "Kody/KOD.txt" is listed as "KOD.txt", while "Kody/A/x.txt" is
            // left out because a slash follows the prefix. An empty folder gives an empty listing,
            // not an error.
            const std::string prefix = path.empty() ? "" : path + "/";
            for (const auto& [name, content] : files_)
                if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
                    bytes += name.substr(prefix.size()) + "\r\n";
        }
    }
    // Worked out before acceptData, which resets passive to -1.
    const bool neverAccepted = fault_ == DataFault::NeverAccepted && c.passive >= 0;
    int data = acceptData(c);
    if (neverAccepted) return;  // not a word more on the control channel either
    if (data < 0) {
        c.say("425 Failed to establish connection.");
        return;
    }
    c.say("150 Opening BINARY mode data connection.");
    if (fault_ == DataFault::Garbage || fault_ == DataFault::Silent) {
        // Garbage ends with the peer's half closed, not the whole: closed at once with the
        // client's handshake unread, the reset could overtake the garbage.
        if (fault_ == DataFault::Garbage) {
            sendAll(data, garbageBytes());
            ::shutdown(data, SHUT_WR);
        }
        // Reads and discards until the client leaves or the peer stops. The 150 is then the last
        // word on this transfer; no closing reply follows.
        while (!stopping_) {
            if (!readable(data, kPeerStepMilliseconds)) continue;
            char buffer[512];
            if (::recv(data, buffer, sizeof buffer, 0) <= 0) break;
        }
    } else {
        SSL* ssl = SSL_new(tls_);
        SSL_set_fd(ssl, data);
        if (SSL_accept(ssl) == 1) {
            if (verb == "STOR") receiveData(c, ssl, data, path);
            else sendData(c, ssl, data, bytes);
        } else {
            c.say("522 Data connections must be encrypted.");
        }
        SSL_free(ssl);
    }
    untrack(data);
    ::close(data);
}

void FtpFaultPeer::sendData(Control& c, SSL* ssl, int socket, const std::string& bytes) {
    switch (fault_) {
        case DataFault::Trickle:
            // Each byte is its own TLS record followed by a second's pause, so 10 bytes take about
            // 10 seconds. A client that gives up gets no closing reply.
            for (char byte : bytes)
                if (SSL_write(ssl, &byte, 1) != 1 || !pause(1.0)) return;
            break;
        // Half is rounded down: of 7 bytes, 3 are sent. Returning here skips SSL_shutdown, so TLS
        // itself also shows the cut.
        case DataFault::Cut:
        case DataFault::CutClaimedWhole:
            // The first half, then the line drops without TLS's closing message.
            sendTls(ssl, std::string_view(bytes).substr(0, bytes.size() / 2));
            ::shutdown(socket, SHUT_RDWR);
            c.say(fault_ == DataFault::Cut ? "426 Failure writing network stream." : "226 Transfer complete.");
            return;
        default:
            if (!sendTls(ssl, bytes)) return;
            break;
    }
    // Sends TLS's closing message, by which the client can tell a finished stream from a dropped
    // one.
    SSL_shutdown(ssl);
    c.say("226 Transfer complete.");
}

void FtpFaultPeer::receiveData(Control& c, SSL* ssl, int socket, const std::string& path) {
    std::string received;
    char buffer[16 << 10];
    switch (fault_) {
        // Reads the raw socket beneath TLS, so nothing is decrypted or stored, and no closing
        // reply is sent.
        case DataFault::Trickle:
            // Past the handshake, the bytes are taken one a second.
            while (::recv(socket, buffer, 1, 0) == 1 && pause(1.0)) {}
            return;
        case DataFault::Cut:
        case DataFault::CutClaimedWhole: {
            // One record, then the connection is dropped with the rest unread; the server keeps
            // the part it has, as servers do.
            int n = SSL_read(ssl, buffer, sizeof buffer);
            // If the read fails, an empty file is stored. The buffer holds 16 KiB, the most plain
            // data one TLS record carries.
            if (n > 0) received.assign(buffer, std::size_t(n));
            // Lingering on with zero seconds makes the later close reset the connection instead of
            // ending it in order.
            linger drop{1, 0};
            ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &drop, sizeof drop);
            ::shutdown(socket, SHUT_RDWR);
            put(path, received);
            c.say("426 Failure reading network stream.");
            return;
        }
        default:
            for (int n; (n = SSL_read(ssl, buffer, sizeof buffer)) > 0;) received.append(buffer, std::size_t(n));
            // Stored only after reading has ended, so a test polling has does not find a
            // half-received file.
            put(path, received);
            SSL_shutdown(ssl);
            c.say("226 Transfer complete.");
    }
}

}  // namespace enginetest
