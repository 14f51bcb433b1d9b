// The FTP client and the menu's two FTP flows when the login goes well and the data connection
// fails: a passive port nobody listens on, one never accepted, one accepted that stays silent,
// a byte a second, garbage in place of TLS, a download cut in the middle (the server claiming
// success all the same), an upload dropped early, and a download one byte over the limit. Every
// case ends within the configured time-outs with its status or row; a gift code is paid once
// and never on a failure, its file stays on the server unless it was paid, and an upload that
// failed is never reported as sent. Frame durations are printed for the notes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/platform/services/CurlFtp.hpp"
#include "engine/platform/services/FtpTransfer.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/SupportNames.hpp"
#include "tests/game/support/SupportWorld.hpp"
#include "tests/support/FtpFaultPeer.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {
namespace {

using engine::FtpOperation;
using engine::FtpStatus;
using enginetest::DataFault;
using enginetest::FtpFaultPeer;

constexpr const char* kNoInternet = "No internet connection!";
constexpr const char* kUnknownError = "There was an unknown error while downloading the data, please try again.";
const std::string kCodeFile = "Kody/KOD-1.txt";

constexpr engine::FtpTimeouts kTimeouts{3, 5, 64, 20};
// A hang guard only: the time-outs above are what is under test.
constexpr double kCaseLimitSeconds = kTimeouts.totalSeconds + 20;

engine::FtpServer loginAt(const FtpFaultPeer& peer) {
    return {peer.ftpAddress(), "anonymous", "", testing_support::sharedCertificate().certFile(), kTimeouts};
}

// The statuses a transfer may end in, and the rows that show them: a fault that races the
// client's own steps may show as either of two. A data connection whose TLS handshake never ends
// or fails is given up as a time-out or a failed handshake, or, when the client has meanwhile
// read the server's next reply, as no connection; an upload dropped early is seen as a reset
// while it is written, or as the server's "426" once it is all written.
using Statuses = std::vector<FtpStatus>;
using Rows = std::vector<std::string>;
const Statuses kNoConnection{FtpStatus::NoConnection}, kTimedOut{FtpStatus::TimedOut}, kFailed{FtpStatus::Failed},
    kStalled{FtpStatus::TimedOut, FtpStatus::NoConnection}, kBadHandshake{FtpStatus::Insecure, FtpStatus::NoConnection},
    kDropped{FtpStatus::NoConnection, FtpStatus::Failed};
const Rows kNoInternetRow{kNoInternet}, kUnknownErrorRow{kUnknownError}, kEitherRow{kNoInternet, kUnknownError};

struct DataCase {
    const char* name;
    DataFault fault;
    Statuses download, upload, list;
    Rows codeRow;    // what the code panel shows
    Rows uploadRow;  // what the support panel shows
};

void PrintTo(const DataCase& c, std::ostream* out) { *out << c.name; }

const DataCase kDataFaults[] = {
    {"PortClosed", DataFault::PortClosed, kNoConnection, kNoConnection, kNoConnection, kNoInternetRow, kNoInternetRow},
    {"NeverAccepted", DataFault::NeverAccepted, kStalled, kStalled, kStalled, kNoInternetRow, kNoInternetRow},
    {"AcceptedAndSilent", DataFault::Silent, kStalled, kStalled, kStalled, kNoInternetRow, kNoInternetRow},
    {"AByteASecond", DataFault::Trickle, kTimedOut, kTimedOut, kTimedOut, kNoInternetRow, kNoInternetRow},
    {"Garbage", DataFault::Garbage, kBadHandshake, kBadHandshake, kBadHandshake, kNoInternetRow, kNoInternetRow},
    {"CutInTheMiddle", DataFault::Cut, kFailed, kDropped, kFailed, kUnknownErrorRow, kEitherRow},
    // A server that calls a cut download whole: a listing has no size to tell, so only files count.
    {"CutButReportedWhole", DataFault::CutClaimedWhole, kFailed, kDropped, {FtpStatus::Done}, kUnknownErrorRow,
     kEitherRow},
};

std::string caseName(const ::testing::TestParamInfo<DataCase>& info) { return info.param.name; }

struct FtpDataChannel : ::testing::TestWithParam<DataCase> {};

// The login is sound, so what needs no data connection still works; what needs one fails.
TEST_P(FtpDataChannel, TransfersFailAndCommandsWithoutDataStillWork) {
    const DataCase& c = GetParam();
    FtpFaultPeer peer(c.fault);
    // Long enough that a byte a second is far below the low-speed limit, and half is a cut.
    peer.put(kCodeFile, "1500\n" + std::string(4000, '#'));
    const struct {
        FtpOperation op;
        const char* path;
        Statuses status;
    } operations[] = {
        {FtpOperation::Download, "Kody/KOD-1.txt", c.download},
        {FtpOperation::Upload, "Wsparcie/dane.txt", c.upload},
        {FtpOperation::List, "Kody", c.list},
        {FtpOperation::MakeDirectory, "Wsparcie/nowy", {FtpStatus::Done}},
        {FtpOperation::Delete, "Kody/KOD-1.txt", {FtpStatus::Done}},
    };
    // One client each, so they run side by side; the delete goes last, after the others ended.
    std::vector<std::unique_ptr<engine::CurlFtp>> clients;
    std::vector<engine::FtpTicket> tickets;
    const std::string upload(256 << 10, 'u');
    for (const auto& o : operations) {
        if (o.op == FtpOperation::Delete) break;
        clients.push_back(std::make_unique<engine::CurlFtp>());
        tickets.push_back(clients.back()->submit({o.op, loginAt(peer), o.path, upload, false, {}}));
    }
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        engine::FtpResult r = testing_support::waitFor(*clients[i], tickets[i], kCaseLimitSeconds);
        EXPECT_THAT(operations[i].status, ::testing::Contains(r.status))
            << operations[i].path << ": " << describe(r.status) << ", " << r.detail << "\n" << peer.commands();
        if (!r.ok()) {
            EXPECT_TRUE(r.bytes.empty() && r.names.empty()) << operations[i].path;
        }
    }
    EXPECT_NE(peer.files().count("Wsparcie/dane.txt") ? peer.files().at("Wsparcie/dane.txt").size() : 0, upload.size())
        << "the upload never arrived whole";
    engine::CurlFtp deleter;
    engine::FtpResult removed = testing_support::waitFor(
        deleter, deleter.submit({FtpOperation::Delete, loginAt(peer), kCodeFile, {}, false, {}}), kCaseLimitSeconds);
    EXPECT_EQ(removed.status, FtpStatus::Done) << removed.detail;
    EXPECT_FALSE(peer.has(kCodeFile));
}

INSTANTIATE_TEST_SUITE_P(NetworkFaults, FtpDataChannel, ::testing::ValuesIn(kDataFaults), caseName);

// The same peer without a fault carries every operation: the faults above fail for themselves.
TEST(FtpDataChannelSound, EveryOperationRunsWholeThroughThePeer) {
    FtpFaultPeer peer(DataFault::None);
    engine::CurlFtp ftp;
    auto run = [&](FtpOperation op, const std::string& path, std::string bytes = {}) {
        return testing_support::waitFor(ftp, ftp.submit({op, loginAt(peer), path, std::move(bytes), false, {}}), kCaseLimitSeconds);
    };
    const std::string bytes(300 << 10, '\x89');
    ASSERT_TRUE(run(FtpOperation::MakeDirectory, "Kody").ok());
    engine::FtpResult up = run(FtpOperation::Upload, "Kody/KOD-1.txt", bytes);
    ASSERT_TRUE(up.ok()) << up.detail << "\n" << peer.commands();
    EXPECT_EQ(peer.files().at("Kody/KOD-1.txt"), bytes);
    engine::FtpResult down = run(FtpOperation::Download, "Kody/KOD-1.txt");
    ASSERT_TRUE(down.ok()) << down.detail;
    EXPECT_EQ(down.bytes == bytes, true);
    engine::FtpResult list = run(FtpOperation::List, "Kody");
    ASSERT_TRUE(list.ok()) << list.detail;
    EXPECT_EQ(list.names, std::vector<std::string>{"KOD-1.txt"});
    ASSERT_TRUE(run(FtpOperation::Delete, "Kody/KOD-1.txt").ok());
    EXPECT_FALSE(peer.has("Kody/KOD-1.txt"));
    // Secured before the login, the data protected, passive.
    const std::string log = peer.commands();
    EXPECT_LT(log.find("AUTH "), log.find("USER "));
    EXPECT_NE(log.find("PROT P"), std::string::npos);
    EXPECT_EQ(peer.dataConnections(), 3);
}

// A sound server that takes its time: every reply within the connect time-out, but the login
// and the commands before a transfer together far longer than it. Each operation still runs.
TEST(FtpDataChannelSound, ASlowServerWhoseSetUpOutlastsTheConnectTimeOutStillServes) {
    FtpFaultPeer peer(DataFault::None);
    peer.answerSlowly(kTimeouts.connectSeconds / 6);
    peer.put(kCodeFile, "1500\n");
    const FtpOperation operations[] = {FtpOperation::Download, FtpOperation::Upload, FtpOperation::List};
    // Side by side, as the set-up is what takes the time; the delete once they have ended.
    std::vector<std::unique_ptr<engine::CurlFtp>> clients;
    std::vector<engine::FtpTicket> tickets;
    for (FtpOperation op : operations) {
        clients.push_back(std::make_unique<engine::CurlFtp>());
        const std::string path = op == FtpOperation::Upload ? "Kody/nowy.txt" : op == FtpOperation::List ? "Kody" : kCodeFile;
        tickets.push_back(clients.back()->submit({op, loginAt(peer), path, "700\n", false, {}}));
    }
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        engine::FtpResult r = testing_support::waitFor(*clients[i], tickets[i], kCaseLimitSeconds);
        EXPECT_TRUE(r.ok()) << i << ": " << describe(r.status) << ", " << r.detail;
        if (operations[i] == FtpOperation::Download) {
            EXPECT_EQ(r.bytes, "1500\n");
        }
    }
    engine::CurlFtp deleter;
    engine::FtpResult removed = testing_support::waitFor(
        deleter, deleter.submit({FtpOperation::Delete, loginAt(peer), kCodeFile, {}, false, {}}), kCaseLimitSeconds);
    EXPECT_TRUE(removed.ok()) << removed.detail;
    EXPECT_EQ(peer.files(), (std::map<std::string, std::string>{{"Kody/nowy.txt", "700\n"}}));
}

struct MenuDataFaults : ::testing::TestWithParam<DataCase> {
    MenuDataFaults() { engine::Log::setEcho(false); }
    ~MenuDataFaults() override { engine::Log::setEcho(true); }
};

void useTimeouts() {
    zorvik::BuildSettings s = zorvik::buildSettings();
    s.ftpConnectTimeout = float(kTimeouts.connectSeconds);
    s.ftpLowSpeedTime = float(kTimeouts.lowSpeedSeconds);
    s.ftpTotalTimeout = float(kTimeouts.totalSeconds);
    zorvik::useBuildSettings(s);
}

// Steps the world until it no longer transfers; the longest frame is kept for the report.
double stepUntilIdle(SupportWorld& w) {
    double longest = 0;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kCaseLimitSeconds);
    while (w.support().zajete() && std::chrono::steady_clock::now() < giveUp) {
        auto begin = std::chrono::steady_clock::now();
        w.engine.step();
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return longest;
}

double checkCode(SupportWorld& w, const std::string& code) {
    w.pressCheck(code);
    return stepUntilIdle(w);
}

TEST_P(MenuDataFaults, TheCodeStaysUnpaidAndTheUploadIsNotReportedSent) {
    const DataCase& c = GetParam();
    FtpFaultPeer peer(c.fault);
    const std::string codeFile = "1500\n" + std::string(4000, '#');
    peer.put(kCodeFile, codeFile);
    double longest = 0;
    {
        SupportWorld w(peer.ftpAddress());
        useTimeouts();
        w.settings.setString(zorvik::kPieniadze, "100");
        w.frames(1);
        longest = std::max(longest, checkCode(w, "KOD-1"));
        ASSERT_FALSE(w.support().zajete()) << "the check outlived its time-outs";
        EXPECT_THAT(c.codeRow, ::testing::Contains(w.status("CodeStatus")));
        EXPECT_EQ(w.iconSprite(), "X");
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), "100");
        EXPECT_EQ(peer.files().at(kCodeFile), codeFile) << "the code stays for a later check";
        EXPECT_EQ(peer.commands().find("DELE"), std::string::npos);
    }
    {
        SupportWorld w(peer.ftpAddress());
        useTimeouts();
        w.settings.setString(zorvik::kPieniadze, "100");
        w.frames(1);
        w.support().ZapytanieSlij();
        w.tap(std::string(zorvik::support::kSendButton));
        longest = std::max(longest, stepUntilIdle(w));
        ASSERT_FALSE(w.support().zajete()) << "the upload outlived its time-outs";
        EXPECT_THAT(c.uploadRow, ::testing::Contains(w.status("UploadStatus")));
        EXPECT_FLOAT_EQ(w.cameraY(), -125) << "back on the support panel, which says why";
        EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "100");
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kNagrodaFTP), "");
        EXPECT_FALSE(w.files.exists("ZrzutEkranu1.png")) << "the local copies are cleaned up";
    }
    ::testing::Test::RecordProperty("longest_frame_ms", std::to_string(std::lround(longest * 1000)));
    std::cout << "[ frames   ] data " << c.name << ", code and upload: longest frame " << longest * 1000 << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(NetworkFaults, MenuDataFaults, ::testing::ValuesIn(kDataFaults), caseName);

// A code file exactly at the download limit is read and paid once, and its file goes; one byte
// over is an unknown error and the file stays, unpaid.
TEST(NetworkFaults, ACodeFileAtTheDownloadLimitPaysOnceAndOneByteOverPaysNothing) {
    engine::Log::setEcho(false);
    for (std::size_t size : {engine::kFtpDownloadLimit, engine::kFtpDownloadLimit + 1}) {
        const bool over = size > engine::kFtpDownloadLimit;
        FtpFaultPeer peer(DataFault::None);
        peer.put(kCodeFile, "1500\n" + std::string(size - 5, 'x'));
        SupportWorld w(peer.ftpAddress());
        useTimeouts();
        w.settings.setString(zorvik::kPieniadze, "100");
        w.frames(1);
        checkCode(w, "KOD-1");
        ASSERT_FALSE(w.support().zajete()) << size;
        EXPECT_EQ(w.status("CodeStatus"), over ? kUnknownError : "") << size;
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), over ? "100" : "1600") << size;
        EXPECT_EQ(peer.has(kCodeFile), over) << size;
        // A second check of the same code finds nothing more to pay.
        w.frames(3 * 60 + 2);
        checkCode(w, "KOD-1");
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), over ? "100" : "1600") << size;
    }
    engine::Log::setEcho(true);
}

}  // namespace
}  // namespace supporttest
