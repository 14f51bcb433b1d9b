// Captures asked for during a frame are written once that frame is presented, into the data folder.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/HeadlessServices.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/render/RenderDevice.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

using namespace engine;

namespace {

struct Capture : ::testing::Test {
    // Ends the frame but does not present it, so a test can look at the state between the two
    // steps.
    void drawRedFrame() {
        RenderDevice& d = platform.renderDevice();
        d.beginFrame({64, 32}, {1, 0, 0, 1});
        d.endFrame();
    }
    // The order of these three members matters: the file system is built from the folder's path
    // and the platform from the file system, and they are destroyed in reverse.
    testing_support::TempFolder folder;
    PosixFileSystem files{folder.path()};
    HeadlessPlatform platform{files, {{64, 32}, 1.0 / 60, {}}};
};

TEST_F(Capture, TheRequestedFrameIsWrittenWhenPresented) {
    ScreenCapture& capture = platform.services().capture();
    CaptureTicket ticket = capture.request("ZrzutEkranu2.png");
    EXPECT_TRUE(capture.pending());
    drawRedFrame();
    // An empty optional means there is no answer yet, which differs from an answer of false.
    EXPECT_FALSE(capture.result(ticket)) << "written before the frame was finished";
    platform.present();
    // Compared with a full optional, since testing the optional alone would also accept a failed
    // capture. This call uses up the result, so the same question two lines below finds nothing.
    EXPECT_EQ(capture.result(ticket), std::optional<bool>(true));
    EXPECT_FALSE(capture.pending());
    EXPECT_FALSE(capture.result(ticket)) << "a result is handed out once";
    platform_testing::Picture picture(folder.file("ZrzutEkranu2.png"));
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), 64);
    EXPECT_EQ(picture.height(), 32);
    EXPECT_EQ(picture.at(5, 5), (platform_testing::Rgba{255, 0, 0, 255}));
}

TEST_F(Capture, ANameThatLeavesTheDataFolderIsRefusedAtOnce) {
    ScreenCapture& capture = platform.services().capture();
    for (const char* name : {"../outside.png", "a/b.png", "", ".."}) {
        CaptureTicket ticket = capture.request(name);
        // The answer is there without any frame being drawn or presented, and the refused request
        // does not stay pending.
        EXPECT_EQ(capture.result(ticket), std::optional<bool>(false)) << name;
    }
    EXPECT_FALSE(capture.pending());
}

}  // namespace
