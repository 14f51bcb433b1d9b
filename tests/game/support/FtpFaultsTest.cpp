// The FTP client and the two FTP flows of the menu (the support upload and a gift code's
// download and delete) under the faults of the network: no server, a server that never greets,
// one that greets a byte a second, garbage, a greeting cut in the middle, a server without TLS,
// a certificate for another name and one of an authority the game does not trust, and a code
// file one byte over the download limit. Every case ends within the configured time-outs with
// the status or row the game defines, and pays nothing. Frame durations are printed for the
// notes; only the time-outs, which are what is under test, bound the wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/platform/services/CurlFtp.hpp"
#include "engine/platform/services/FtpTransfer.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/SupportNames.hpp"
#include "tests/game/support/SupportWorld.hpp"
#include "tests/support/FaultPeer.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {
namespace {

using engine::FtpOperation;
using engine::FtpStatus;
using enginetest::Fault;
using enginetest::FaultPeer;
using enginetest::Speaks;
using testing_support::Vsftpd;

const std::string kGreeting = "220 Serwer wsparcia gotowy do pracy\r\n";
constexpr const char* kNoInternet = "No internet connection!";
constexpr const char* kUnknownError = "There was an unknown error while downloading the data, please try again.";

// Where a case's server is, and the authority the game trusts for it.
struct Peer {
    std::string address;
    std::string caFile;
    std::shared_ptr<void> keep;
};

Peer faulty(Fault fault) {
    auto peer = std::make_shared<FaultPeer>(fault, Speaks::First, kGreeting);
    return {peer->ftpAddress(), testing_support::sharedCertificate().certFile(), peer};
}

Peer down() {
    std::string address;
    {
        FaultPeer gone(Fault::Silent, Speaks::First, "");
        address = gone.ftpAddress();
    }
    return {address, testing_support::sharedCertificate().certFile(), nullptr};
}

Peer clearTextOnly() {
    auto server = std::make_shared<Vsftpd>(Vsftpd::Security::ClearTextOnly);
    return {server->address(), testing_support::sharedCertificate().certFile(), server};
}

// A real server over TLS whose certificate fails the check: named for another host though its
// authority is trusted, or for the right address by an authority the game does not know.
Peer certifiedBy(std::shared_ptr<testing_support::TestCertificate> cert, bool trusted) {
    auto server = std::make_shared<Vsftpd>(Vsftpd::Security::Tls, *cert);
    std::string ca = trusted ? cert->certFile() : testing_support::sharedCertificate().certFile();
    return {server->address(), ca, std::make_shared<std::pair<decltype(cert), decltype(server)>>(cert, server)};
}

struct FaultCase {
    const char* name;
    Peer (*make)();
    FtpStatus status;    // of every operation
    const char* row;     // what the panels show
};

const FaultCase kFaults[] = {
    {"ServerDown", down, FtpStatus::NoConnection, kNoInternet},
    {"NeverGreets", [] { return faulty(Fault::Silent); }, FtpStatus::TimedOut, kNoInternet},
    {"GreetsAByteASecond", [] { return faulty(Fault::Trickle); }, FtpStatus::TimedOut, kNoInternet},
    {"Garbage", [] { return faulty(Fault::Garbage); }, FtpStatus::NoConnection, kNoInternet},
    {"GreetingCutInTheMiddle", [] { return faulty(Fault::Cut); }, FtpStatus::NoConnection, kNoInternet},
    {"ClearTextOnly", clearTextOnly, FtpStatus::Insecure, kNoInternet},
    {"CertificateForAnotherName",
     [] { return certifiedBy(std::make_shared<testing_support::TestCertificate>("DNS:elsewhere.invalid"), true); },
     FtpStatus::Insecure, kNoInternet},
    {"CertificateOfAnUntrustedAuthority",
     [] { return certifiedBy(std::make_shared<testing_support::TestCertificate>(), false); }, FtpStatus::Insecure,
     kNoInternet},
};

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; }

// The time-outs of every case, and the wall time a case may take: its total time-out and a
// generous margin for a loaded machine.
constexpr engine::FtpTimeouts kTimeouts{3, 5, 64, 20};
constexpr double kCaseLimitSeconds = kTimeouts.totalSeconds + 20;

struct FtpClient : ::testing::TestWithParam<FaultCase> {};

TEST_P(FtpClient, EveryOperationReportsTheFault) {
    const FaultCase& c = GetParam();
    Peer peer = c.make();
    engine::FtpServer server{peer.address, "anonymous", "", peer.caFile, kTimeouts};
    // One client each, so the five run side by side.
    const FtpOperation operations[] = {FtpOperation::Upload, FtpOperation::Download, FtpOperation::Delete,
                                       FtpOperation::MakeDirectory, FtpOperation::List};
    std::vector<std::unique_ptr<engine::CurlFtp>> clients;
    std::vector<engine::FtpTicket> tickets;
    for (FtpOperation op : operations) {
        clients.push_back(std::make_unique<engine::CurlFtp>());
        tickets.push_back(clients.back()->submit({op, server, "Kody/KOD.txt", "1500\n", false, {}}));
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        engine::FtpResult result = testing_support::waitFor(*clients[i], tickets[i], kCaseLimitSeconds);
        EXPECT_EQ(result.status, c.status) << "operation " << i << ": " << result.detail;
    }
}

INSTANTIATE_TEST_SUITE_P(NetworkFaults, FtpClient, ::testing::ValuesIn(kFaults), caseName);

struct MenuTransfers : ::testing::TestWithParam<FaultCase> {
    MenuTransfers() { engine::Log::setEcho(false); }
    ~MenuTransfers() override { engine::Log::setEcho(true); }
};

// Steps the world until it no longer transfers; the longest frame is kept for the report.
double stepUntilIdle(SupportWorld& w, double limitSeconds) {
    double longest = 0;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (w.support().zajete() && std::chrono::steady_clock::now() < giveUp) {
        auto begin = std::chrono::steady_clock::now();
        w.engine.step();
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return longest;
}

void trust(const std::string& caFile) {
    zorvik::BuildSettings s = zorvik::buildSettings();
    s.ftpCaFile = caFile;
    s.ftpConnectTimeout = float(kTimeouts.connectSeconds);
    s.ftpLowSpeedTime = float(kTimeouts.lowSpeedSeconds);
    s.ftpTotalTimeout = float(kTimeouts.totalSeconds);
    zorvik::useBuildSettings(s);
}

TEST_P(MenuTransfers, TheUploadAndACodeFailWithTheirRowAndPayNothing) {
    const FaultCase& c = GetParam();
    Peer peer = c.make();
    double longest = 0;
    // One world at a time: each menu is the one the config was last made for.
    for (bool uploading : {false, true}) {
        SupportWorld w(peer.address);
        trust(peer.caFile);
        w.settings.setString(zorvik::kPieniadze, "100");
        w.frames(1);
        if (uploading) {
            w.support().ZapytanieSlij();
            w.tap(std::string(zorvik::support::kSendButton));
        } else {
            w.tap("OpenShop");
            w.tap("OpenCodes");
            w.typeCode("KOD-1");
            w.tap("PRZYCISKSPRAWDZKOD");
        }
        longest = std::max(longest, stepUntilIdle(w, kCaseLimitSeconds));
        ASSERT_FALSE(w.support().zajete()) << "the transfer outlived its time-outs";
        if (uploading) {
            EXPECT_EQ(w.status("UploadStatus"), c.row);
            EXPECT_FALSE(w.files.exists("ZrzutEkranu1.png")) << "the local copies are cleaned up";
        } else {
            EXPECT_EQ(w.status("CodeStatus"), c.row);
        }
        EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "100");
        EXPECT_EQ(w.settings.getString(zorvik::kNagrodaFTP), "");
        EXPECT_NE(w.storedOnDisk()->getString(zorvik::kNagrodaFTP), "DODANA");
    }
    ::testing::Test::RecordProperty("longest_frame_ms", std::to_string(std::lround(longest * 1000)));
    std::cout << "[ frames   ] " << c.name << ", upload and code: longest frame " << longest * 1000 << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(NetworkFaults, MenuTransfers, ::testing::ValuesIn(kFaults), caseName);

// A code file one byte over what the client downloads is an unknown error, and the code stays
// on the server for the operator to mend; at the limit it would be read.
TEST(NetworkFaults, ACodeFileOverTheDownloadLimitStaysAndPaysNothing) {
    engine::Log::setEcho(false);
    Vsftpd server;
    ASSERT_TRUE(server.running());
    std::filesystem::create_directory(server.rootFile("Kody"));
    {
        std::ofstream file(server.rootFile("Kody/DUZY.txt"), std::ios::binary);
        file << "1500\n" << std::string(engine::kFtpDownloadLimit + 1 - 5, 'x');
    }
    SupportWorld w(server.address());
    w.settings.setString(zorvik::kPieniadze, "100");
    w.frames(1);
    w.tap("OpenShop");
    w.tap("OpenCodes");
    w.typeCode("DUZY");
    w.tap("PRZYCISKSPRAWDZKOD");
    ASSERT_TRUE(w.untilIdle(kCaseLimitSeconds));
    EXPECT_EQ(w.status("CodeStatus"), kUnknownError);
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "100");
    EXPECT_TRUE(std::filesystem::exists(server.rootFile("Kody/DUZY.txt")));
    engine::Log::setEcho(true);
}

}  // namespace
}  // namespace supporttest
