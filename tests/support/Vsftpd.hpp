#pragma once
// A real FTP server for tests: Debian's vsftpd on a free loopback port, run as the current user,
// anonymous login (any password) rooted in a temporary folder that the test reads and writes
// directly. TLS is forced for the login and the data unless the test asks for clear text.
#include <sys/types.h>

#include <string>

#include "engine/services/Ftp.hpp"
#include "tests/engine/TempFolder.hpp"

namespace testing_support {

// A self-signed certificate for 127.0.0.1 (or the subject alternative name given, such as
// "DNS:elsewhere.invalid"), made with the openssl command in its own folder.
class TestCertificate {
public:
    explicit TestCertificate(const std::string& altName = "IP:127.0.0.1");
    const std::string& certFile() const { return cert_; }
    const std::string& keyFile() const { return key_; }

private:
    TempFolder folder_;
    std::string cert_, key_;
};

// The certificate the servers of one test run use (made once).
const TestCertificate& sharedCertificate();

class Vsftpd {
public:
    enum class Security { Tls, ClearTextOnly };
    explicit Vsftpd(Security security = Security::Tls, const TestCertificate& cert = sharedCertificate());
    ~Vsftpd();
    Vsftpd(const Vsftpd&) = delete;
    Vsftpd& operator=(const Vsftpd&) = delete;

    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    // "ftp://127.0.0.1:PORT/"
    std::string address() const;
    // Anonymous login, the test certificate trusted, short time-outs.
    engine::FtpServer login() const;
    // The server's root folder on disk.
    std::string root() const { return root_; }
    std::string rootFile(const std::string& path) const { return root_ + "/" + path; }
    // Every FTP command and reply the server logged.
    std::string protocolLog() const;

private:
    TempFolder folder_;
    std::string root_, log_;
    int port_ = 0;
    pid_t pid_ = -1;
};

// Accepts connections on a free loopback port and never says a word.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string address() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

// Waits for the request's result; a safety stop fails the test if none comes in `limitSeconds`.
engine::FtpResult waitFor(engine::Ftp& ftp, engine::FtpTicket ticket, double limitSeconds = 60);

// Reads a file of the server's disk; empty when it is missing.
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

}  // namespace testing_support
