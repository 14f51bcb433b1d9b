// A gift code is claimed on the server (renamed to a name of this device's) before it is paid,
// and the claim is stored with the payment: a lost reply or a kill between the steps never
// loses the code and never pays it twice; the next menu start or code check finishes the claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Engine.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/GiftCode.hpp"
#include "tests/game/support/SupportWorld.hpp"
#include "tests/support/FtpFaultPeer.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {
namespace {

using enginetest::DataFault;
using enginetest::FtpFaultPeer;

// The device id of every SupportWorld.
const std::string kClaimed = "Kody/KOD.txt.claimed-0123abcd";

void checkCode(SupportWorld& w, const std::string& code) {
    w.pressCheck(code);
    ASSERT_TRUE(w.untilIdle());
}

// The menu starts again, as after a round or a restart; the store is what was saved.
void restartMenu(SupportWorld& w) {
    w.engine.loadScene("Menu Startowe");
    w.frames(2);
    ASSERT_TRUE(w.untilIdle());
}

TEST(GiftCodeClaims, ALostReplyIsFinishedOnceByTheNextStartOrCheck) {
    const struct {
        const char* lostReply;
        const char *money, *icon, *status;  // right after the check
        bool claimedFileLeft;
        bool finishByCheck;  // the next code check finishes it, not the next start
    } cases[] = {
        // The rename happened, its reply was lost: unpaid until the claim is found again.
        {"RNTO", "1000", "X", "No internet connection!", true, false},
        {"RNTO", "1000", "X", "No internet connection!", true, true},
        // Paid and deleted; only the delete's reply was lost.
        {"DELE", "2500", "ON", "", false, false},
        {"DELE", "2500", "ON", "", false, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.lostReply) + (c.finishByCheck ? " then a check" : " then a start");
        FtpFaultPeer peer(DataFault::None);
        peer.put("Kody/KOD.txt", "1500\n");
        peer.put("Kody/INNY.txt", "100\n");
        peer.loseReplyTo(c.lostReply);
        SupportWorld w(peer.ftpAddress());
        w.settings.setString(zorvik::kPieniadze, "1000");
        w.frames(1);
        checkCode(w, "KOD");
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), c.money) << name;
        EXPECT_EQ(w.iconSprite(), c.icon) << name;
        EXPECT_EQ(w.status("CodeStatus"), c.status) << name;
        EXPECT_FALSE(peer.has("Kody/KOD.txt")) << name << ": claimed, so no other device takes it";
        EXPECT_EQ(peer.has(kClaimed), c.claimedFileLeft) << name;
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kGiftCodeClaim), "KOD.txt.claimed-0123abcd") << name;

        if (c.finishByCheck) {
            w.frames(3 * 60 + 2);
            checkCode(w, "INNY");
        } else {
            restartMenu(w);
        }
        const char* paid = c.finishByCheck ? "2600" : "2500";
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), paid) << name;
        EXPECT_FALSE(peer.has(kClaimed)) << name;
        EXPECT_FALSE(w.storedOnDisk()->hasKey(zorvik::kGiftCodeClaim)) << name;
        restartMenu(w);
        EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), paid) << name << ": never paid twice";
    }
}

// An amount the money cannot take, or money that does not parse, leaves the code on the server
// under its own name, unclaimed.
TEST(GiftCodeClaims, ACodeTheMoneyCannotTakeStaysOpen) {
    testing_support::Vsftpd server;
    ASSERT_TRUE(server.running());
    std::filesystem::create_directory(server.rootFile("Kody"));
    const char* moneys[] = {"9223372036854775000", "abc"};
    for (const char* money : moneys) {
        std::ofstream(server.rootFile("Kody/KOD.txt")) << "1500\n";
        SupportWorld w(server.address());
        w.settings.setString(zorvik::kPieniadze, money);
        w.frames(1);
        checkCode(w, "KOD");
        EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), money);
        EXPECT_EQ(w.status("CodeStatus"), "There was an unknown error while downloading the data, please try again.");
        EXPECT_TRUE(std::filesystem::exists(server.rootFile("Kody/KOD.txt"))) << money;
        EXPECT_EQ(server.protocolLog().find("RNFR"), std::string::npos) << money;
        EXPECT_FALSE(w.settings.hasKey(zorvik::kGiftCodeClaim)) << money;
    }
}

TEST(GiftCodeClaims, AClaimedNameIsNoTypedCodeAndNoOpenCode) {
    const std::string name = zorvik::claimedCodeName("LATO-2024", "ab:cd/../ef");
    EXPECT_EQ(name, "LATO-2024.txt.claimed-abcdef");
    EXPECT_FALSE(name.ends_with(".txt"));
    EXPECT_TRUE(zorvik::isClaimedCodeName(name));
    EXPECT_FALSE(zorvik::isClaimedCodeName("LATO-2024.txt"));
    // A typed code names code + ".txt", and a code holds no ".".
    EXPECT_FALSE(zorvik::isValidGiftCode(name.substr(0, name.size() - 4)));
    EXPECT_FALSE(zorvik::isValidGiftCode("LATO-2024.txt"));
}

}  // namespace
}  // namespace supporttest
