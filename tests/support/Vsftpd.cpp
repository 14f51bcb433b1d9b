/*
 * Finds a free loopback port, writes a configuration for it, forks vsftpd and keeps connecting
 * until the server greets with the banner that configuration names. Only then is pid_ set, so
 * running(), the destructor and the retry loop all rest on it. The server's root, log and
 * configuration lie in the object's temporary folder. The rest makes the certificate, opens a port
 * that never answers and waits for FTP results with a time limit.
 */
#include "tests/support/Vsftpd.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace testing_support {
namespace {

constexpr const char* kVsftpd = "/usr/sbin/vsftpd";

// The caller owns the returned socket and must close it. On failure it throws, and port is left
// unchanged.
int boundSocket(int& port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) throw std::runtime_error("no socket");
    int yes = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t length = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
        ::close(s);
        throw std::runtime_error("no free loopback port");
    }
    port = ntohs(a.sin_port);
    return s;
}

int freePort() {
    int port = 0;
    ::close(boundSocket(port));
    return port;
}

// Whether the server on the port greets with our banner: a port found free may have been taken
// by another test's server, which would then answer in ours' place.
bool greetsWith(int port, const std::string& banner) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(std::uint16_t(port));
    std::string greeting;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        // Limits each recv to two seconds, so a server that accepts but stays silent cannot hang
        // the start.
        timeval wait{2, 0};
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[256];
        // The greeting may come in pieces, so reading goes on until a line is complete, the
        // connection ends or the time-out strikes.
        while (greeting.find('\n') == std::string::npos) {
            ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            greeting.append(buffer, std::size_t(n));
        }
    }
    ::close(s);
    return greeting.find(banner) != std::string::npos;
}

std::string config(Vsftpd::Security security, int port, const std::string& root, const std::string& log,
                   const TestCertificate& cert, const std::string& banner) {
    std::ostringstream c;
    // background=NO keeps the server in the forked process, so the pid from fork stays the one to
    // signal and wait for.
    c << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << port << "\nbackground=NO\n"
      << "ftpd_banner=" << banner << "\n"
      << "run_as_launching_user=YES\nseccomp_sandbox=NO\n"
      << "anonymous_enable=YES\nlocal_enable=NO\nanon_root=" << root << "\n"
      << "write_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
      << "anon_umask=022\nanon_world_readable_only=NO\n"
      << "pasv_enable=YES\npasv_address=127.0.0.1\n"
      << "vsftpd_log_file=" << log << "\nxferlog_enable=YES\ndual_log_enable=YES\nlog_ftp_protocol=YES\n";
    if (security == Vsftpd::Security::Tls)
        c << "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
          << "rsa_cert_file=" << cert.certFile() << "\nrsa_private_key_file=" << cert.keyFile() << "\n";
    else
        c << "ssl_enable=NO\n";
    return c.str();
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

// folder_ is declared before cert_ and key_, so it already exists when they ask it for their
// paths.
TestCertificate::TestCertificate(const std::string& altName) : cert_(folder_.file("cert.pem")), key_(folder_.file("key.pem")) {
    std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                          "-addext subjectAltName=" + altName + " -keyout " +
                          key_ + " -out " + cert_ + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
}

const TestCertificate& sharedCertificate() {
    // Made at the first call and kept until the program ends, so the slow key generation runs once
    // per process.
    static const TestCertificate cert;
    return cert;
}

Vsftpd::Vsftpd(Security security, const TestCertificate& cert)
    : root_(folder_.file("root")), log_(folder_.file("vsftpd.log")) {
    std::filesystem::create_directory(root_);
    const std::string conf = folder_.file("vsftpd.conf");
    // A port found free may be taken before the server binds it: try a few.
    for (int attempt = 0; attempt < 5 && pid_ < 0; ++attempt) {
        port_ = freePort();
        // The pid and port make the banner differ between test processes: process 4711 on port
        // 40123 expects "zorvik-test-4711-40123".
        const std::string banner = "zorvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(port_);
        folder_.write("vsftpd.conf", config(security, port_, root_, log_, cert, banner));
        pid_t pid = ::fork();
        // The child leads its own process group, so a kill with the negative pid also reaches
        // processes the server forks. _exit ends a failed exec without running the test program's
        // own exit handlers.
        if (pid == 0) {
            ::setpgid(0, 0);
            ::execl(kVsftpd, kVsftpd, conf.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // 500 tries with 10 ms between them allow about five seconds, plus the time spent
        // connecting.
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            // WNOHANG only looks. If the child has ended, pid_ stays -1 and the outer loop tries
            // another port.
            if (::waitpid(pid, &status, WNOHANG) == pid) break;  // it gave up
            if (greetsWith(port_, banner)) {
                pid_ = pid;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (pid_ < 0) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // Marks the test as failed without throwing; the object still exists, with running() false.
    if (pid_ < 0) ADD_FAILURE() << "vsftpd (" << kVsftpd << ") did not start: " << readFile(log_);
}

Vsftpd::~Vsftpd() {
    // Needed when no server started: with pid_ at -1, -pid_ would be 1 and the signal would be
    // aimed at process 1.
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

std::string Vsftpd::address() const { return "ftp://127.0.0.1:" + std::to_string(port_) + "/"; }

engine::FtpServer Vsftpd::login() const {
    engine::FtpServer s;
    s.address = address();
    s.user = "anonymous";
    s.password = "";
    // This is the shared certificate, whichever one the server was built with.
    s.caFile = sharedCertificate().certFile();
    s.timeouts = {5, 10, 1, 30};
    return s;
}

std::string Vsftpd::protocolLog() const { return readFile(log_); }

SilentServer::SilentServer() {
    // Nothing calls accept: the kernel completes the connection, and the client then waits for a
    // greeting that never comes.
    socket_ = boundSocket(port_);
    ::listen(socket_, 8);
}

SilentServer::~SilentServer() { ::close(socket_); }

std::string SilentServer::address() const { return "ftp://127.0.0.1:" + std::to_string(port_) + "/"; }

engine::FtpResult waitFor(engine::Ftp& ftp, engine::FtpTicket ticket, double limitSeconds) {
    // The steady clock keeps the limit right even if the system time is changed during the test.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (std::chrono::steady_clock::now() < until) {
        if (std::optional<engine::FtpResult> r = ftp.poll(ticket)) return *r;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "no FTP result in " << limitSeconds << " s";
    // After the time-out the caller gets a default result, so the test runs on, already marked as
    // failed.
    return {};
}

}  // namespace testing_support
