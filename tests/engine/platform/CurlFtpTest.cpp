// The platform's FTP client against a real vsftpd on loopback, TLS forced.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/services/CurlFtp.hpp"
#include "engine/services/RemotePath.hpp"
#include "tests/support/Vsftpd.hpp"

using namespace engine;
using testing_support::fileExists;
using testing_support::readFile;
using testing_support::SilentServer;
using testing_support::Vsftpd;
using testing_support::waitFor;

namespace {

// Runs CurlFtp against servers started on this machine and checks the status of each request
// together with what reached the server's disk and protocol log. A request goes in through submit,
// which gives a ticket, and waitFor turns that ticket into an FtpResult. Tests on this fixture get
// a server and client of their own, so no files or log lines carry over between them. The security
// tests look for what must not have been sent, and the time-out and abort tests use listeners that
// never answer, so only a limit or an abort can end the request.
struct FtpOverTls : ::testing::Test {
    FtpResult run(FtpOperation op, const std::string& path, std::string bytes = {}) {
        return waitFor(ftp, ftp.submit({op, server.login(), path, std::move(bytes), false, {}}));
    }
    Vsftpd server;
    CurlFtp ftp;
};

// joinRemote drops the slashes on both sides of the seam and puts one back, but leaves those
// elsewhere alone, such as the two after "ftp:" or the one ending "/Kody/". An empty part adds no
// slash, so "" and "x" give "x" and not "/x".
TEST(RemotePath, PartsMeetAtExactlyOneSlash) {
    const struct {
        const char *a, *b, *joined;
    } cases[] = {{"ftp://h:1/", "Kody/x.txt", "ftp://h:1/Kody/x.txt"},
                 {"ftp://h:1", "Kody/x.txt", "ftp://h:1/Kody/x.txt"},
                 {"ftp://h:1//", "/Kody/", "ftp://h:1/Kody/"},
                 {"Wsparcie/", "(M) A 01-01-2020--10:00:00", "Wsparcie/(M) A 01-01-2020--10:00:00"},
                 {"Wsparcie", "//x", "Wsparcie/x"},
                 {"", "x", "x"},
                 {"a/", "", "a/"}};
    for (const auto& c : cases) EXPECT_EQ(joinRemote(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST_F(FtpOverTls, EveryOperationReachesTheServersDisk) {
    ASSERT_TRUE(server.running());
    const std::string folder = "Wsparcie/(M) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09";
    // The length is given because a string made from the literal alone would stop at the zero
    // byte. The line ending and the high bytes would show up a transfer that converts text.
    std::string bytes("line\r\nbinary\0\xff\x89PNG", 17);

    ASSERT_TRUE(run(FtpOperation::MakeDirectory, "Wsparcie").ok());
    // Folders are made one level at a time, parent first.
    ASSERT_TRUE(run(FtpOperation::MakeDirectory, folder).ok());
    EXPECT_TRUE(std::filesystem::is_directory(server.rootFile(folder)));

    // Spaces and the percent sign have a meaning of their own in a URL, so this name reaches the
    // disk unchanged only if the client escapes it.
    const std::string file = folder + "/05-03-2019--14:08:00 dane 100%.txt";
    FtpResult up = run(FtpOperation::Upload, file, bytes);
    ASSERT_TRUE(up.ok()) << up.detail;
    // Read from the disk and not through the client, so that an error made alike in upload and
    // download cannot cancel itself out.
    EXPECT_EQ(readFile(server.rootFile(file)), bytes);

    FtpResult down = run(FtpOperation::Download, file);
    ASSERT_TRUE(down.ok()) << down.detail;
    EXPECT_EQ(down.bytes, bytes);

    ASSERT_TRUE(run(FtpOperation::Upload, folder + "/second.png", "2").ok());
    FtpResult list = run(FtpOperation::List, folder);
    ASSERT_TRUE(list.ok()) << list.detail;
    // FTP promises no order for a listing, so the names are sorted before they are compared.
    std::sort(list.names.begin(), list.names.end());
    EXPECT_EQ(list.names, (std::vector<std::string>{"05-03-2019--14:08:00 dane 100%.txt", "second.png"}));

    ASSERT_TRUE(run(FtpOperation::Delete, file).ok());
    EXPECT_FALSE(fileExists(server.rootFile(file)));
    // The login went over TLS and the data was protected too.
    std::string log = server.protocolLog();
    // find gives the first place of each command, so this checks that TLS was asked for before the
    // user name was sent. A missing AUTH gives npos, the largest value, and fails as well.
    EXPECT_LT(log.find("\"AUTH SSL\""), log.find("\"USER anonymous\"")) << log;
    // PROT P is the command that asks for encrypted data connections; AUTH alone covers only the
    // control connection.
    EXPECT_NE(log.find("\"PROT P\""), std::string::npos) << log;
}

TEST_F(FtpOverTls, ALargeFileArrivesWholeBothWays) {
    ASSERT_TRUE(server.running());
    std::string bytes(3 << 20, '\0');
    // The bytes vary with their position, so a piece lost or misplaced in the middle shows; a file
    // of zeros would reveal only a wrong length.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 2654435761u) >> 13);
    FtpResult up = run(FtpOperation::Upload, "big.bin", bytes);
    ASSERT_TRUE(up.ok()) << up.detail;
    // Compared as a bool so that a failure does not print three megabytes.
    EXPECT_EQ(readFile(server.rootFile("big.bin")) == bytes, true);
    FtpResult down = run(FtpOperation::Download, "big.bin");
    ASSERT_TRUE(down.ok()) << down.detail;
    EXPECT_EQ(down.bytes == bytes, true);
}

TEST_F(FtpOverTls, WhatTheServerRefusesIsReportedAsRefused) {
    ASSERT_TRUE(server.running());
    // The folder has to exist, so that the first two cases fail for the missing file and not for
    // its folder, and the third fails because the name is taken.
    ASSERT_TRUE(run(FtpOperation::MakeDirectory, "Kody").ok());
    const struct {
        FtpOperation op;
        const char* path;
    } cases[] = {{FtpOperation::Download, "Kody/missing.txt"},
                 {FtpOperation::Delete, "Kody/missing.txt"},
                 {FtpOperation::MakeDirectory, "Kody"},
                 {FtpOperation::Upload, "no/such/folder/x.txt"},
                 {FtpOperation::List, "no-such-folder"}};
    for (const auto& c : cases) {
        FtpResult r = run(c.op, c.path, "x");
        EXPECT_EQ(r.status, FtpStatus::Refused) << c.path << ": " << r.detail;
    }
}

TEST_F(FtpOverTls, AnEmptyFolderListsNoNames) {
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(run(FtpOperation::MakeDirectory, "Kody").ok());
    FtpResult list = run(FtpOperation::List, "Kody/");
    // Success with no names keeps an empty folder apart from a missing one, which is reported as
    // Refused.
    ASSERT_TRUE(list.ok()) << list.detail;
    EXPECT_TRUE(list.names.empty());
}

TEST_F(FtpOverTls, AControlByteInAPathIsRefusedUnsent) {
    ASSERT_TRUE(server.running());
    // A line break ends a command on the control connection, so if this path were sent as it
    // stands, the rest would arrive as a second command.
    FtpResult r = run(FtpOperation::Delete, "x\r\nDELE important.txt");
    EXPECT_EQ(r.status, FtpStatus::BadRequest);
    EXPECT_EQ(server.protocolLog().find("USER"), std::string::npos);
}

TEST_F(FtpOverTls, AnUnknownUserIsRefusedAtLogin) {
    ASSERT_TRUE(server.running());
    FtpServer login = server.login();
    login.user = "ktos";
    // Submitted directly because run always uses the server's own login.
    FtpResult r = waitFor(ftp, ftp.submit({FtpOperation::List, login, "", {}, false, {}}));
    EXPECT_EQ(r.status, FtpStatus::LoginRefused) << r.detail;
}

TEST(FtpSecurity, AClearTextOnlyServerIsLeftBeforeTheLogin) {
    Vsftpd plain(Vsftpd::Security::ClearTextOnly);
    ASSERT_TRUE(plain.running());
    CurlFtp ftp;
    FtpResult r = waitFor(ftp, ftp.submit({FtpOperation::Upload, plain.login(), "x.txt", "secret", false, {}}));
    EXPECT_EQ(r.status, FtpStatus::Insecure) << r.detail;
    EXPECT_FALSE(fileExists(plain.rootFile("x.txt")));
    std::string log = plain.protocolLog();
    // The status alone would not tell whether the login had already gone out in clear text, so the
    // server's log is searched for both of its commands.
    EXPECT_EQ(log.find("\"USER"), std::string::npos) << log;
    EXPECT_EQ(log.find("\"PASS"), std::string::npos) << log;
}

TEST(FtpSecurity, ACertificateNobodyVouchesForIsRefused) {
    testing_support::TestCertificate stranger;
    Vsftpd server(Vsftpd::Security::Tls, stranger);
    ASSERT_TRUE(server.running());
    CurlFtp ftp;
    // The login trusts the shared test certificate, not this server's own.
    FtpResult r = waitFor(ftp, ftp.submit({FtpOperation::Upload, server.login(), "x.txt", "secret", false, {}}));
    EXPECT_EQ(r.status, FtpStatus::Insecure) << r.detail;
    EXPECT_FALSE(fileExists(server.rootFile("x.txt")));
    EXPECT_EQ(server.protocolLog().find("\"USER"), std::string::npos);
}

TEST(FtpSecurity, AMissingCertificateFileIsRefusedUnsent) {
    CurlFtp ftp;
    // No server is started here: BadRequest instead of NoConnection shows that the certificate
    // file is looked at before any connection is tried.
    FtpServer login{"ftp://127.0.0.1:9/", "anonymous", "", "/nonexistent/ca.pem", {}};
    EXPECT_EQ(waitFor(ftp, ftp.submit({FtpOperation::List, login, "", {}, false, {}})).status, FtpStatus::BadRequest);
}

// Only the first limit, the connect time, varies. The time-out test passes 1 second to end soon,
// the abort test 30 so that the limit does not end the requests first.
FtpServer silentLogin(const SilentServer& s, double connectSeconds) {
    return {s.address(), "anonymous", "", testing_support::sharedCertificate().certFile(), {connectSeconds, 5, 1, 30}};
}

TEST(FtpTimeouts, AServerThatNeverGreetsTimesOut) {
    SilentServer silent;
    CurlFtp ftp;
    FtpResult r = waitFor(ftp, ftp.submit({FtpOperation::List, silentLogin(silent, 1), "", {}, false, {}}));
    EXPECT_EQ(r.status, FtpStatus::TimedOut) << r.detail;
}

// A loopback port whose queue of waiting connections is full: the kernel leaves further
// connection attempts unanswered, as a server behind a dropping firewall does.
class FullQueue {
public:
    // Binding to port 0 lets the kernel choose a free port, and getsockname writes the choice back
    // into the address, which must happen before the loop connects to it. The listener never
    // accepts, so the connections made here stay in its queue and fill it.
    FullQueue() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
        for (int& s : waiting_) {
            // Made non-blocking before connecting, since a blocking connect to a full queue would
            // hang the constructor.
            s = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(s, F_SETFL, O_NONBLOCK);
            ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
    }
    // The waiting sockets stay open until here to keep the queue full, so the object must outlive
    // the request that is meant to time out.
    ~FullQueue() {
        for (int s : waiting_) ::close(s);
        ::close(listener_);
    }
    std::string address() const { return "ftp://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int listener_ = -1, port_ = 0;
    int waiting_[2] = {-1, -1};
};

TEST(FtpTimeouts, AConnectionNeverCompletedTimesOutInTheConnectTimeNotTheTotal) {
    FullQueue full;
    CurlFtp ftp;
    // The connect limit of 1 second is well below the 30 and 60 beside it. Since TimedOut does not
    // say which limit ran out, the detail text is checked too.
    FtpServer login{full.address(), "anonymous", "", testing_support::sharedCertificate().certFile(), {1, 30, 1, 60}};
    FtpResult r = waitFor(ftp, ftp.submit({FtpOperation::List, login, "", {}, false, {}}));
    EXPECT_EQ(r.status, FtpStatus::TimedOut) << r.detail;
    EXPECT_EQ(r.detail, "no secured connection within the connect time-out");
}

TEST(FtpTimeouts, NoServerAtTheAddressIsNoConnection) {
    std::string address;
    {
        // The server lives only in this block: it supplies an address that was just in use, and
        // the copied string outlives it. A closed port on loopback refuses at once, hence
        // NoConnection and not TimedOut.
        SilentServer closed;
        address = closed.address();
    }  // nobody listens there any more
    CurlFtp ftp;
    FtpServer login{address, "anonymous", "", "", {5, 5, 1, 30}};
    FtpResult r = waitFor(ftp, ftp.submit({FtpOperation::List, login, "", {}, false, {}}));
    EXPECT_EQ(r.status, FtpStatus::NoConnection) << r.detail;
}

TEST(FtpAbort, ARunningAndAQueuedRequestEndAborted) {
    SilentServer silent;
    CurlFtp ftp;
    FtpTicket running = ftp.submit({FtpOperation::List, silentLogin(silent, 30), "", {}, false, {}});
    FtpTicket queued = ftp.submit({FtpOperation::List, silentLogin(silent, 30), "", {}, false, {}});
    EXPECT_TRUE(ftp.busy());
    // The later request is aborted first, while the earlier one is still unfinished, so it has to
    // end without waiting its turn.
    ftp.abort(queued);
    EXPECT_EQ(waitFor(ftp, queued).status, FtpStatus::Aborted);
    ftp.abort(running);
    EXPECT_EQ(waitFor(ftp, running).status, FtpStatus::Aborted);
    // With both results handed over, nothing may be left that keeps the client busy.
    EXPECT_FALSE(ftp.busy());
}

}  // namespace
