// Gift codes against a real vsftpd: fetched by name, paid once, never lost.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/support/SupportWorld.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {
namespace {

// Each test gets its own server, with the Kody folder made up front: putCode and codeOnServer work
// directly on the server's disk, and an ofstream does not create a missing folder.
struct GiftCodes : ::testing::Test {
    GiftCodes() { std::filesystem::create_directory(server.rootFile("Kody")); }
    void putCode(const std::string& name, const std::string& content) {
        // Binary mode keeps line ends and a byte order mark exactly as given. The temporary stream
        // closes at the end of the statement, so the file is complete before a check asks for it.
        std::ofstream(server.rootFile("Kody/" + name), std::ios::binary) << content;
    }
    bool codeOnServer(const std::string& name) { return std::filesystem::exists(server.rootFile("Kody/" + name)); }
    // Types the code and presses the check button; waits for the check to end.
    void check(SupportWorld& w, const std::string& code) {
        w.pressCheck(code);
        // A failed ASSERT leaves only this helper, so the calling test still runs its own
        // expectations.
        ASSERT_TRUE(w.untilIdle());
    }
    bool checkButtonOn(SupportWorld& w) { return w.object("PRZYCISKSPRAWDZKOD").getComponent<engine::UiButton>()->interactable; }
    std::string field(SupportWorld& w) { return w.object("kod").getComponent<engine::UiInputField>()->text; }

    testing_support::Vsftpd server;
};

TEST_F(GiftCodes, ACodeIsPaidOnceAndItsFileGoes) {
    ASSERT_TRUE(server.running());
    putCode("LATO-2024_x.txt", "1500\n");
    SupportWorld w(server.address());
    w.settings.setString(zorvik::kPieniadze, "20");
    w.frames(1);
    check(w, "LATO-2024_x");
    EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), "1520");
    EXPECT_FALSE(codeOnServer("LATO-2024_x.txt"));
    EXPECT_EQ(w.iconSprite(), "ON");
    EXPECT_EQ(field(w), "");
    EXPECT_EQ(w.text("Pieniadze"), "Money: 1520") << "the menu redrew its money";
    EXPECT_FALSE(checkButtonOn(w));
    // The button stays off while the result shows. These 182 frames bring back CZEKAM and the
    // button, which the second check needs.
    w.frames(3 * 60 + 2);
    EXPECT_EQ(w.iconSprite(), "CZEKAM");
    EXPECT_TRUE(checkButtonOn(w));

    // The file is gone since the first payment, so the same code now ends with X and the money
    // stays at 1520.
    check(w, "LATO-2024_x");
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "1520");
    EXPECT_EQ(w.iconSprite(), "X");
    EXPECT_EQ(w.status("CodeStatus"), "") << "a used code is a wrong code, not a failure";
}

TEST_F(GiftCodes, WhatTheFileAndTheTypedCodeGive) {
    ASSERT_TRUE(server.running());
    // Each case starts with 1000. MINUS shows that a byte order mark, a CRLF and a second line do
    // not spoil the amount: 1000 - 500 = 500. In the last two rows the file exists, so only
    // refusing the typed text keeps it unpaid.
    const struct {
        const char *file, *content, *typed, *money, *icon, *status;
        bool fileStays;
    } cases[] = {
        {"MINUS.txt", "\xEF\xBB\xBF-500\r\nod operatora\r\n", "MINUS", "500", "ON", "", false},
        {"Wielkie.txt", "100\n", "wielkie", "1000", "X", "", true},
        {"ZLY.txt", "sto\n", "ZLY", "1000", "X", "There was an unknown error while downloading the data, please try again.", true},
        {"BRAK.txt", "100\n", "BRAK2", "1000", "X", "", true},
        {".txt", "100\n", "", "1000", "X", "", true},
        {"x.txt", "100\n", "../Kody/x", "1000", "X", "", true},
    };
    for (const auto& c : cases) {
        putCode(c.file, c.content);
        // A new world per case resets money and icon, while the server, its files and its log
        // carry over to the checks after the loop.
        SupportWorld w(server.address());
        w.settings.setString(zorvik::kPieniadze, "1000");
        w.frames(1);
        check(w, c.typed);
        EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), c.money) << c.typed;
        EXPECT_EQ(w.iconSprite(), c.icon) << c.typed;
        EXPECT_EQ(w.status("CodeStatus"), c.status) << c.typed;
        EXPECT_EQ(codeOnServer(c.file), c.fileStays) << c.typed;
        EXPECT_EQ(field(w), "") << c.typed;
    }
    // Codes that cannot name a file never reached the server.
    EXPECT_EQ(server.protocolLog().find("RETR .txt"), std::string::npos);
    EXPECT_EQ(server.protocolLog().find("../"), std::string::npos);
}

TEST_F(GiftCodes, TwoDevicesAtOnceArePaidOnce) {
    ASSERT_TRUE(server.running());
    putCode("RAZEM.txt", "700\n");
    SupportWorld a(server.address());
    SupportWorld b(server.address());
    for (SupportWorld* w : {&a, &b}) {
        w->frames(1);
        w->typeCode("RAZEM");
        // The message starts the check without waiting for its end, so both transfers are under
        // way together; check() would finish the first before the second began.
        w->engine.scene().sendMessage(w->object("WyslijPlik"), "SprawdzKod", {});
    }
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // a hang guard only
    // One frame each in turn keeps both devices moving.
    while ((a.support().zajete() || b.support().zajete()) && std::chrono::steady_clock::now() < giveUp) {
        a.frames(1);
        b.frames(1);
    }
    ASSERT_FALSE(a.support().zajete() || b.support().zajete());
    std::vector<std::string> money{a.settings.getString(zorvik::kPieniadze), b.settings.getString(zorvik::kPieniadze)};
    // Either device may win, so the amounts are sorted before comparing. Paying both would give
    // 700 twice.
    std::sort(money.begin(), money.end());
    EXPECT_EQ(money, (std::vector<std::string>{"0", "700"}));
    EXPECT_FALSE(codeOnServer("RAZEM.txt"));
}

TEST_F(GiftCodes, NoServerSaysNoInternetBesideTheIcon) {
    std::string nowhere;
    {
        // The server lives only in this block, so its address is well formed but nobody answers
        // there.
        testing_support::SilentServer gone;
        nowhere = gone.address();
    }
    SupportWorld w(nowhere);
    w.frames(1);
    check(w, "KOD");
    EXPECT_EQ(w.iconSprite(), "X");
    EXPECT_EQ(w.status("CodeStatus"), "No internet connection!");
    w.frames(3 * 60 + 2);
    EXPECT_EQ(w.status("CodeStatus"), "");
}

TEST_F(GiftCodes, AServerThatNeverGreetsTimesOutAsNoInternet) {
    testing_support::SilentServer silent;
    SupportWorld w(silent.address());
    w.frames(1);
    // The steps of check() are done by hand because it would wait for the end, and this test must
    // act during the wait.
    w.tap("OpenShop");
    w.tap("OpenCodes");
    w.typeCode("KOD");
    w.tap("PRZYCISKSPRAWDZKOD");
    // Without a transfer still running, the taps below would prove nothing.
    ASSERT_TRUE(w.support().zajete());
    // While it waits the panel stays: its close button and the back key do nothing.
    w.tap("CloseCodes");
    w.platform.backKey();
    w.frames(2);
    EXPECT_FLOAT_EQ(w.cameraY(), -160);
    ASSERT_TRUE(w.untilIdle());
    EXPECT_EQ(w.status("CodeStatus"), "No internet connection!");
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "0");
}

}  // namespace
}  // namespace supporttest
