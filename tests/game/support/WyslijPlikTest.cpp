// The support upload against a real vsftpd: files and bytes on the server's disk, the reward,
// failures and retries, and transfers that keep the game running.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/services/Services.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/SupportDataFile.hpp"
#include "game/support/SupportNames.hpp"
#include "tests/game/support/SupportWorld.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {
namespace {

using testing_support::readFile;
using zorvik::WyslijPlik;

// The end of the label is the fixture's starting time, 5 March 2019 at 14:07:09. If the initial
// value of now changes, this text must change with it.
const std::string kLabel = "(D) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09";
const std::string kFolder = "Wsparcie/" + kLabel;

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Gives the upload code a clock that the tests set by hand, and a server whose upload folder
// already exists. With time fixed, folder and file names can be compared exactly.
struct SupportUpload : ::testing::Test {
    SupportUpload() {
        // The lambda reads now at each call, so a test moves the clock by assigning to it. It also
        // holds a pointer to this fixture, which is why the destructor must put the original
        // function back before the fixture is gone.
        WyslijPlik::localTime = [this] { return now; };
        std::filesystem::create_directory(server.rootFile("Wsparcie"));
    }
    ~SupportUpload() override { WyslijPlik::localTime = original; }

    // Opens the panel and presses its send button, then waits for the end.
    void send(SupportWorld& w) {
        w.tap(std::string(zorvik::support::kSendButton));
        ASSERT_TRUE(w.untilIdle());
    }
    std::vector<std::string> serverFiles(const std::string& folder) {
        std::vector<std::string> names;
        // A folder that was never made gives an empty list, where the directory iterator would
        // throw.
        if (!std::filesystem::is_directory(server.rootFile(folder))) return names;
        for (const auto& e : std::filesystem::directory_iterator(server.rootFile(folder)))
            names.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted before they are
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Initialised before the constructor body replaces the clock, so this holds the function that
    // was there before the test.
    std::function<std::tm()> original = WyslijPlik::localTime;
    std::tm now = at(5, 3, 2019, 14, 7, 9);
    testing_support::Vsftpd server;
};

TEST_F(SupportUpload, ThreeFilesReachTheInstallationsFolderAndTheRewardIsPaidOnce) {
    ASSERT_TRUE(server.running());
    SupportWorld w(server.address());
    std::string roundShot = "\x89PNG round snapshot";
    // The largest product is 199999 * 7919 = 1583792081, which still fits a 32-bit int. The bytes
    // vary and start with a zero at i = 0, so a transfer that treated the file as text or stopped
    // at a zero would fail the comparison below.
    for (int i = 0; i < 200000; ++i) roundShot += char(i * 7919 >> 3);  // as large as a real one
    w.folder.write("ZrzutEkranu2.png", roundShot);
    w.settings.setString(zorvik::kPieniadze, "100");
    w.frames(2);
    // The label is made during the first frames and takes the time of that moment, before the
    // clock is moved.
    EXPECT_EQ(w.settings.getString(zorvik::kUser), kLabel);
    EXPECT_EQ(w.support().USER, kLabel);

    w.tap("OpenSupport");
    EXPECT_FLOAT_EQ(w.cameraY(), -125);
    // Moving the clock separates the two uses of time: the folder keeps 14:07:09 from the label,
    // while the files are stamped 14:08:00 from the send.
    now = at(5, 3, 2019, 14, 8, 0);
    send(w);

    const std::string stamp = "05-03-2019--14:08:00 ";
    EXPECT_EQ(serverFiles(kFolder), (std::vector<std::string>{stamp + "DaneAplikacji.txt", stamp + "ZrzutEkranu1.png",
                                                               stamp + "ZrzutEkranu2.png"}));
    EXPECT_EQ(readFile(server.rootFile(kFolder + "/" + stamp + "ZrzutEkranu2.png")), roundShot);
    EXPECT_EQ(readFile(server.rootFile(kFolder + "/" + stamp + "ZrzutEkranu1.png")).substr(0, 4), "\x89PNG");
    // The data file as it was when written: before the reward.
    std::string data = readFile(server.rootFile(kFolder + "/" + stamp + "DaneAplikacji.txt"));
    EXPECT_NE(data.find("\nPieniadze: 100\nCzasTrwania"), std::string::npos) << data;
    EXPECT_NE(data.find("\nUSER: " + kLabel + "\n"), std::string::npos);
    EXPECT_TRUE(data.ends_with("\tInformacje o urządzeniu użytkownika:\t\n" + w.support().komunikat));
    EXPECT_TRUE(w.support().komunikat.starts_with("\tInfo:\nOS: "));

    auto stored = w.storedOnDisk();
    // 100 at the start plus a reward of 8000. It is read through a fresh store, so the payment
    // must have been saved and not merely held in memory.
    EXPECT_EQ(stored->getString(zorvik::kPieniadze), "8100");
    EXPECT_EQ(stored->getString(zorvik::kNagrodaFTP), "DODANA");
    EXPECT_FLOAT_EQ(w.cameraY(), 0);
    EXPECT_FALSE(w.support().WyslacZapytanie);
    // The two files made for the upload are removed afterwards. The round's snapshot stays, and
    // the second send below uploads it again.
    EXPECT_FALSE(w.files.exists("ZrzutEkranu1.png"));
    EXPECT_FALSE(w.files.exists("DaneAplikacji.txt"));
    EXPECT_TRUE(w.files.exists("ZrzutEkranu2.png"));
    EXPECT_EQ(w.text("Pieniadze"), "Money: 8100") << "the menu redrew its money";
    // One session for the folder and the three files: one connection, TLS handshake and login.
    EXPECT_EQ(occurrences(server.protocolLog(), "\"AUTH "), 1u);
    EXPECT_EQ(occurrences(server.protocolLog(), "\"USER "), 1u);
    EXPECT_EQ(occurrences(server.protocolLog(), "\"STOR "), 3u);

    // Again on the same installation: the same folder, new stamps, no more money.
    w.support().ZapytanieSlij();
    now = at(6, 3, 2019, 9, 0, 1);
    send(w);
    // Three files from each send. The new stamps keep the second set from replacing the first.
    EXPECT_EQ(serverFiles(kFolder).size(), 6u);
    EXPECT_TRUE(std::filesystem::exists(server.rootFile(kFolder + "/06-03-2019--09:00:01 DaneAplikacji.txt")));
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "8100");
}

TEST_F(SupportUpload, WithoutARoundSnapshotTwoFilesGo) {
    ASSERT_TRUE(server.running());
    SupportWorld w(server.address());
    w.frames(1);
    w.support().ZapytanieSlij();
    send(w);
    // The clock is not moved in this test, so the file stamps equal the time in the folder's
    // label.
    EXPECT_EQ(serverFiles(kFolder), (std::vector<std::string>{"05-03-2019--14:07:09 DaneAplikacji.txt",
                                                               "05-03-2019--14:07:09 ZrzutEkranu1.png"}));
    // The test stores no money beforehand, so the reward alone makes up the sum.
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "8000");
}

TEST_F(SupportUpload, AFailureHalfWayPaysNothingSaysWhyAndTheRetryPays) {
    ASSERT_TRUE(server.running());
    SupportWorld w(server.address());
    w.folder.write("ZrzutEkranu2.png", "png");
    w.settings.setString(zorvik::kPieniadze, "5");
    w.frames(1);
    // The second file cannot be stored: a folder of its name is in the way.
    std::filesystem::create_directories(server.rootFile(kFolder + "/05-03-2019--14:07:09 ZrzutEkranu2.png"));
    w.support().ZapytanieSlij();
    send(w);
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "5");
    EXPECT_EQ(w.settings.getString(zorvik::kNagrodaFTP), "");
    // The camera stays at the support panel instead of returning to 0, which lets the retry below
    // press the same button without opening the panel again.
    EXPECT_FLOAT_EQ(w.cameraY(), -125);
    EXPECT_EQ(w.status("UploadStatus"), "There was an unknown error while downloading the data, please try again.");
    // The local files are cleaned up after a failure as well as after a success.
    EXPECT_FALSE(w.files.exists("ZrzutEkranu1.png"));
    EXPECT_FALSE(w.files.exists("DaneAplikacji.txt"));

    // A new time gives new file names, so the folder blocking the 14:07:09 name is no longer in
    // the way.
    now = at(5, 3, 2019, 14, 9, 0);
    send(w);
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "8005");
    EXPECT_EQ(w.settings.getString(zorvik::kNagrodaFTP), "DODANA");
    EXPECT_EQ(w.status("UploadStatus"), "");
    EXPECT_FLOAT_EQ(w.cameraY(), 0);
}

TEST_F(SupportUpload, NoServerMeansNoInternetAndNoMoney) {
    std::string nowhere;
    {
        // This server exists only to obtain an address. It is destroyed at the end of the block,
        // so nothing of it is left to answer when the world connects.
        testing_support::SilentServer gone;
        nowhere = gone.address();
    }
    SupportWorld w(nowhere);
    w.frames(1);
    w.support().ZapytanieSlij();
    send(w);
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "0");
    EXPECT_EQ(w.status("UploadStatus"), "No internet connection!");
    EXPECT_FALSE(w.files.exists("ZrzutEkranu1.png"));
}

TEST_F(SupportUpload, AClearTextServerGetsNothing) {
    testing_support::Vsftpd plain(testing_support::Vsftpd::Security::ClearTextOnly);
    ASSERT_TRUE(plain.running());
    // The fixture prepares only its own server, so this second one needs its upload folder made
    // here.
    std::filesystem::create_directory(plain.rootFile("Wsparcie"));
    SupportWorld w(plain.address());
    w.frames(1);
    w.support().ZapytanieSlij();
    send(w);
    EXPECT_TRUE(std::filesystem::is_empty(plain.rootFile("Wsparcie")));
    // In FTP the user name comes before the password, so a log without USER shows that neither was
    // sent in clear text.
    EXPECT_EQ(plain.protocolLog().find("\"USER"), std::string::npos);
    EXPECT_EQ(w.settings.getString(zorvik::kNagrodaFTP), "");
}

TEST_F(SupportUpload, WhileATransferRunsTheGameGoesOnAndThePanelWaits) {
    testing_support::SilentServer silent;
    SupportWorld w(silent.address());
    w.frames(1);
    w.support().ZapytanieSlij();
    w.tap(std::string(zorvik::support::kSendButton));
    // Thirty frames at 1/60 second are half a second of game time, and the transfer must still be
    // running after them.
    w.frames(30);
    ASSERT_TRUE(w.support().zajete());
    // While a transfer runs the camera is at -140, apart from both the panel at -125 and the menu
    // at 0. Any control that still worked would show as a change of this value.
    EXPECT_FLOAT_EQ(w.cameraY(), -140);
    w.support().ZapytanieSlij();
    w.engine.scene().sendMessage(w.object("WyslijPlik"), "Slij", {});
    w.engine.scene().sendMessage(w.object("WyslijPlik"), "SprawdzKod", {});
    w.platform.backKey();
    w.frames(2);
    EXPECT_FLOAT_EQ(w.cameraY(), -140) << "the panel's controls and the back key wait for the transfer";
    EXPECT_TRUE(w.support().WyslacZapytanie);

    // Leaving the scene aborts the transfer unpaid.
    w.engine.loadScene("Other");
    w.frames(1);
    // The new scene has no support object, so w.support() would throw here. The platform's own
    // transfer service is asked instead.
    engine::Ftp& ftp = w.platform.services().ftp();
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // a hang guard only
    while (ftp.busy() && std::chrono::steady_clock::now() < giveUp) w.frames(1);
    EXPECT_FALSE(ftp.busy()) << "the transfer was not aborted";
    EXPECT_EQ(w.settings.getString(zorvik::kNagrodaFTP), "");
    EXPECT_FALSE(w.files.exists("ZrzutEkranu1.png"));
}

TEST_F(SupportUpload, ATamperedLabelStaysInsideTheUploadFolder) {
    ASSERT_TRUE(server.running());
    SupportWorld w(server.address());
    w.settings.setString(zorvik::kUser, "../../ucieczka");
    w.frames(1);
    w.support().ZapytanieSlij();
    send(w);
    // Each of the six characters in "../../" becomes an underscore, which leaves a single folder
    // name. It holds two files because no round snapshot was written.
    EXPECT_EQ(serverFiles("Wsparcie/______ucieczka").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(server.rootFile("../ucieczka")));
    EXPECT_EQ(w.settings.getString(zorvik::kUser), "../../ucieczka");
}

}  // namespace
}  // namespace supporttest
