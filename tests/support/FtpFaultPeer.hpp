#pragma once
// A loopback FTP server over TLS whose control channel behaves and whose data connections
// misbehave on purpose, for the fault tests of the FTP client and the menu's transfers. It speaks
// what the client sends (AUTH, USER/PASS, PBSZ/PROT, PWD/CWD, TYPE, EPSV/PASV, SIZE, RETR, STOR,
// NLST, DELE, MKD, RNFR/RNTO, QUIT) and keeps its files in memory. Every loop is bounded and ends when the
// peer is destroyed.
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Vsftpd.hpp"

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace enginetest {

enum class DataFault {
    None,           // every transfer runs whole
    PortClosed,     // the passive port offered has nobody listening
    NeverAccepted,  // the passive port is never accepted, and the control channel falls silent
    Silent,         // accepted, but no TLS and no byte follows
    Trickle,        // a download comes a byte a second; an upload is read a byte a second
    Garbage,        // bytes that are no TLS at all in place of the handshake, then closed
    Cut,            // a download's or listing's first half, or an upload's first record, then
                    // the connection drops and the server says "426"
    CutClaimedWhole,  // as Cut, but the server reports the cut download as complete ("226"):
                      // only the size it announced gives the cut away
};

class FtpFaultPeer {
public:
    explicit FtpFaultPeer(DataFault fault,
                          const testing_support::TestCertificate& cert = testing_support::sharedCertificate());
    ~FtpFaultPeer();
    FtpFaultPeer(const FtpFaultPeer&) = delete;
    FtpFaultPeer& operator=(const FtpFaultPeer&) = delete;

    std::string ftpAddress() const { return "ftp://127.0.0.1:" + std::to_string(port_) + "/"; }
    // A file the server holds, by its path from the root ("Kody/KOD.txt").
    void put(const std::string& path, std::string bytes);
    bool has(const std::string& path) const;
    // Every file the server holds, whole uploads included.
    std::map<std::string, std::string> files() const;
    // Every command received, one a line, the password masked.
    std::string commands() const;
    // Every reply after the greeting comes `seconds` late (set before the client connects).
    void answerSlowly(double seconds);
    // The next `verb` (DELE, RNTO, ...) is carried out, but its reply is lost: the connection
    // closes instead, as behind a proxy that drops it. Later ones are answered.
    void loseReplyTo(std::string verb);
    // Data connections the peer accepted.
    int dataConnections() const { return dataConnections_.load(); }

private:
    struct Control;
    void acceptLoop();
    void serve(int socket);
    void command(Control& c, const std::string& verb, const std::string& argument);
    void transfer(Control& c, const std::string& verb, const std::string& path);
    void sendData(Control& c, SSL* ssl, int socket, const std::string& bytes);
    void receiveData(Control& c, SSL* ssl, int socket, const std::string& path);
    int acceptData(Control& c);
    // Sleeps up to `seconds` in short steps; false once the peer is stopping.
    bool pause(double seconds) const;
    void track(int socket);
    void untrack(int socket);

    DataFault fault_;
    std::atomic<double> replyDelay_{0};
    SSL_CTX* tls_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> dataConnections_{0};
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::string commands_;
    std::string lostReply_;
    std::set<int> open_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace enginetest
