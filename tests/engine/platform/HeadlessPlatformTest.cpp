// The headless platform hands the driver's scripted input to the next frame, in order.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessAudioDevice.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/HeadlessServices.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

using namespace engine;

namespace {

using Kind = PointerEvent::Kind;

// Two pointers are interleaved, to show that events keep the order they were queued in and are not
// grouped by id: pointer 1 goes down between the move and the release of pointer 0.
TEST(HeadlessPlatform, QueuedEventsArriveInOrderAtTheNextPollOnly) {
    platform_testing::MemoryFileSystem files;
    HeadlessPlatform platform(files);
    platform.pointerDown(0, 10, 20);
    platform.pointerMove(0, 15, 25);
    platform.pointerDown(1, 300, 400);
    platform.pointerUp(0, 16, 26);
    platform.backKey();
    platform.pause();

    const PlatformEvents events = platform.poll();

    // Stops the test on a wrong count, because the loop below indexes four events.
    ASSERT_EQ(events.pointers.size(), 4u);
    const struct {
        Kind kind;
        int id;
        Vector2 at;
    } expected[] = {{Kind::Down, 0, {10, 20}}, {Kind::Move, 0, {15, 25}}, {Kind::Down, 1, {300, 400}},
                    {Kind::Up, 0, {16, 26}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events.pointers[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events.pointers[i].id, expected[i].id) << i;
        EXPECT_EQ(events.pointers[i].position, expected[i].at) << i;
    }
    EXPECT_TRUE(events.backKey);
    EXPECT_TRUE(events.pause);
    EXPECT_FALSE(events.resume);
    EXPECT_FALSE(events.quit);

    // Queued after the first poll, so these two belong to the second one. The pointers, back key
    // and pause of the first poll must not show up there again.
    platform.resume();
    platform.quit();
    const PlatformEvents next = platform.poll();
    EXPECT_TRUE(next.pointers.empty());
    EXPECT_FALSE(next.backKey);
    EXPECT_FALSE(next.pause);
    EXPECT_TRUE(next.resume);
    EXPECT_TRUE(next.quit);
}

TEST(HeadlessPlatform, ScreenFrameTimeAndDeviceComeFromTheOptions) {
    platform_testing::MemoryFileSystem files;
    HeadlessPlatform defaults(files);
    // With no options given, the screen is 1280 by 720 and a frame lasts a sixtieth of a second.
    EXPECT_EQ(defaults.screenSize(), (ScreenSize{1280, 720}));
    EXPECT_DOUBLE_EQ(defaults.frameDelta(), 1.0 / 60);

    HeadlessPlatform platform(files, {{1080, 1920}, 0.02, {"Japanese", "abc", std::nullopt}});
    EXPECT_EQ(platform.screenSize(), (ScreenSize{1080, 1920}));
    EXPECT_DOUBLE_EQ(platform.frameDelta(), 0.02);
    EXPECT_EQ(platform.services().systemLanguage(), "Japanese");
    EXPECT_EQ(platform.services().deviceId(), "abc");
    // Addresses are compared because identity matters: the platform must use the caller's file
    // system, and the headless accessors must return the very objects the engine sees through the
    // general ones.
    EXPECT_EQ(&platform.files(), &files);
    EXPECT_EQ(&platform.audioDevice(), &platform.headlessAudio());
    EXPECT_EQ(&platform.services(), &platform.headlessServices());
}

}  // namespace
