// A platform without FTP (a browser): the support upload and the gift codes say so in a row of
// the game's own table and pay nothing; nothing is sent.
#include <gtest/gtest.h>

#include "engine/platform/services/HeadlessServices.hpp"
#include "engine/platform/services/NoFtp.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/SupportNames.hpp"
#include "tests/game/support/SupportWorld.hpp"

namespace supporttest {
namespace {

struct WithoutFtp : ::testing::Test {
    // An address no server is asked at: the platform sends nothing.
    SupportWorld w{"ftp://127.0.0.1:9/"};
    engine::NoFtp none;
    WithoutFtp() {
        w.platform.headlessServices().useFtp(&none);
        w.settings.setString(zorvik::kPieniadze, "100");
        w.frames(2);
    }
    std::string row(int n) { return std::string(*zorvik::languageCell(zorvik::kEnglishColumn, n)); }
};

TEST_F(WithoutFtp, TheSupportUploadSaysItNeedsTheAppAndPaysNothing) {
    w.support().ZapytanieSlij();
    w.tap(std::string(zorvik::support::kSendButton));
    ASSERT_TRUE(w.untilIdle());
    EXPECT_EQ(w.status("UploadStatus"), row(zorvik::support::rows::kNoFtpForSupport));
    EXPECT_EQ(w.status("UploadStatus"), "Support works only in the app: a browser cannot reach the support server.");
    EXPECT_EQ(w.storedOnDisk()->getString(zorvik::kPieniadze), "100");
    EXPECT_FALSE(w.files.exists("ZrzutEkranu1.png")) << "the upload's files are cleaned up";
}

TEST_F(WithoutFtp, AGiftCodeSaysItNeedsTheAppAndPaysNothing) {
    w.tap("OpenShop");
    w.tap("OpenCodes");
    w.typeCode("LATO-2024");
    w.tap("PRZYCISKSPRAWDZKOD");
    ASSERT_TRUE(w.untilIdle());
    EXPECT_EQ(w.status("CodeStatus"), "Codes work only in the app: a browser cannot reach the code server.");
    EXPECT_EQ(w.iconSprite(), "X");
    EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "100");
}

}  // namespace
}  // namespace supporttest
