// The recording's file and its writing thread: what the game's thread hands over reaches the file
// whole and in order, however often it is handed over or flushed.
#include "app/record/ScriptFile.hpp"

#include <gtest/gtest.h>

#include "tests/engine/TempFolder.hpp"

namespace zorvik::app {
namespace {

TEST(ScriptFile, LinesAndRunsReachTheFileWholeAndInOrderAcrossHandovers) {
    testing_support::TempFolder folder;
    std::string expected;
    {
        ScriptFile out(folder.file("session.zs"));
        ASSERT_TRUE(out.ok());
        std::vector<MovingFinger> fingers{{3, {}}};
        std::vector<double> lengths;
        for (int i = 0; i < 5000; ++i) {
            const std::string line = "touch 3 move " + std::to_string(i) + " 1\n";
            out.batch().addLines(line);
            fingers[0].points = {{float(i), 2}, {float(i) + 0.5f, -3}};
            lengths = {0.01667, 0.015};
            out.batch().addRun(fingers, {2, false, lengths});
            out.batch().addRun({}, {7, true, {}});
            expected += line + "moves 3 " + std::to_string(i) + ",2 " + std::to_string(i) + ".5,-3\n" +
                        "timed-frames 16.67 15\nframes 7\n";
            if (i % 7 == 0) out.handOver();  // most of them while the one before is being written
            if (i % 500 == 0) {
                out.flush();
                const std::string written = folder.read("session.zs");
                ASSERT_EQ(written, expected) << "after a flush the file holds everything, in whole lines";
            }
        }
    }
    EXPECT_EQ(folder.read("session.zs"), expected) << "closing writes the rest";
}

TEST(ScriptFile, AFileThatCannotBeOpenedTakesLinesAndWritesNothing) {
    testing_support::TempFolder folder;
    ScriptFile out(folder.file("no-such-folder/session.zs"));
    EXPECT_FALSE(out.ok());
    out.batch().addLines("frames 1\n");
    EXPECT_TRUE(out.handOver());
    out.flush();
    EXPECT_TRUE(folder.names().empty()) << "no folder or file is made for it";
}

}  // namespace
}  // namespace zorvik::app
