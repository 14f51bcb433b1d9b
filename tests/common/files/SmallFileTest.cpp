// Files named on the command line or kept by the game, read whole under a cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/files/SmallFile.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik {
namespace {

TEST(SmallFile, ReadsAWholeFileUnderItsCapAndRefusesTheRest) {
    testing_support::TempFolder folder;
    const std::string large(200'000, 'x');  // more than one piece of the reading
    folder.write("large.txt", large);
    folder.write("small.txt", "abc");

    EXPECT_EQ(readSmallFile(folder.file("large.txt"), 200'000).text, large);
    // A cap far beyond any memory costs a small file nothing.
    EXPECT_EQ(readSmallFile(folder.file("small.txt"), std::size_t(1) << 60).text, "abc");

    const struct {
        std::string path;
        std::size_t cap;
        std::string problem;
    } refused[] = {
        {folder.file("large.txt"), 199'999, "is larger than 199999 bytes"},
        {folder.file("missing.txt"), 100, "cannot be read"},
        {folder.path(), 100, "is a folder, not a file"},
    };
    for (const auto& r : refused) {
        const SmallFile file = readSmallFile(r.path, r.cap);
        EXPECT_FALSE(file.text) << r.path;
        EXPECT_EQ(file.problem, r.problem) << r.path;
    }
}

}  // namespace
}  // namespace zorvik
