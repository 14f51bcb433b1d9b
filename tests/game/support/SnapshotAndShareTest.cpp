// The round's first drawn frame kept for the support upload, the pause relay, and sharing the
// score from the game-over scene as a picture.
#include <gtest/gtest.h>

#include "engine/platform/services/HeadlessServices.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/game/support/SupportWorld.hpp"

namespace supporttest {
namespace {

// Hears what reaches the round controller's object by name.
class PauseMessages : public engine::BehaviourOf<PauseMessages> {
public:
    // The table is a function-local static, built at the first call and shared by every instance
    // afterwards. Both handlers only append to heard, so a test can compare the order and the
    // number of messages and not just their arrival.
    const engine::MessageTable& messages() const override {
        static const engine::MessageTable table = engine::MessageTable{}
                                                      .on("AkcjaDlaHomeButtonPauza", &PauseMessages::paused)
                                                      .on("AkcjaDlaHomeButtonPowrot", &PauseMessages::resumed);
        return table;
    }
    void paused() { heard.push_back("pauza"); }
    void resumed() { heard.push_back("powrot"); }
    std::vector<std::string> heard;
};

// The tests in this file start no server. A loopback address is still needed, because SupportWorld
// puts one into its config before any scene starts.
const std::string kNoServer = "ftp://127.0.0.1:9/";

TEST(RoundSnapshot, TheFirstDrawnFrameOfEveryRoundIsKept) {
    SupportWorld w(kNoServer, "POZIOM1");
    // One frame has to be enough for the file to be on disk. Its expected size, 640 by 360, is the
    // screen size SupportWorld gives the headless platform.
    w.frames(1);
    platform_testing::Picture first(w.folder.file("ZrzutEkranu2.png"));
    ASSERT_TRUE(first.loaded());
    EXPECT_EQ(first.width(), 640);
    EXPECT_EQ(first.height(), 360);

    // A later round writes it anew.
    w.folder.write("ZrzutEkranu2.png", "old");
    // The text just written is no picture, so the load below can succeed only if this second round
    // replaced the file.
    w.engine.loadScene("POZIOM1");
    w.frames(2);
    EXPECT_TRUE(platform_testing::Picture(w.folder.file("ZrzutEkranu2.png")).loaded());
}

TEST(PauseRelay, EachPauseAndResumeReachesTheRoundOnce) {
    SupportWorld w(kNoServer, "POZIOM1");
    w.frames(2);
    // Added after the first two frames, so it records only what is sent from here on.
    auto& heard = w.object("Lopata").addComponent<PauseMessages>();
    w.platform.pause();
    w.frames(1);
    EXPECT_EQ(w.settings.getString(zorvik::kZapisano), "T") << "the round saved itself on pause";
    w.platform.resume();
    w.frames(1);
    // Comparing the whole list catches a repeated, missing or swapped message as well as a wrong
    // one.
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"pauza", "powrot"}));
}

TEST(Share, TheScoreIsSavedAsAPictureSharedAsPngAndItsPathShown) {
    SupportWorld w(kNoServer, "Koniec gry");
    w.frames(2);
    w.tap("ShareButton");
    // A second press while the first is prepared does nothing.
    w.engine.scene().sendMessage(w.object("Udostepnianie"), "ButtonShare", {});
    // No frame runs between the two messages, so this one arrives while the first is still being
    // prepared.
    w.engine.scene().sendMessage(w.object("Udostepnianie"), "ButtonShare", {});
    w.frames(2);

    const std::string path = w.folder.path() + "/ShareScreenshot.png";
    const auto& shares = w.platform.headlessServices().shares();
    ASSERT_EQ(shares.size(), 2u) << "the tap's share and one of the two presses after it";
    EXPECT_EQ(shares[0].path, path);
    EXPECT_EQ(shares[0].mimeType, "image/png");
    EXPECT_TRUE(platform_testing::Picture(path).loaded());
    EXPECT_EQ(w.text("SharePath"), path);
    EXPECT_TRUE(w.object("ShareButton").getComponent<engine::UiButton>()->interactable);
}

TEST(Share, TheMenuRemovesTheSharedPictureAtItsNextStart) {
    SupportWorld w(kNoServer, "Koniec gry");
    w.frames(1);
    w.tap("ShareButton");
    w.frames(1);
    // Asserted first, because a picture that was never written would also be absent after the menu
    // starts, and the last check would then prove nothing.
    ASSERT_TRUE(w.files.exists("ShareScreenshot.png"));
    w.engine.loadScene("Menu Startowe");
    w.frames(3);
    EXPECT_FALSE(w.files.exists("ShareScreenshot.png"));
}

}  // namespace
}  // namespace supporttest
