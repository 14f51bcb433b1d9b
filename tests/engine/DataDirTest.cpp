// Where the data folder is: --data-dir, else the XDG data home, else ~/.local/share.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/services/DataDir.hpp"
#include "tests/engine/TempFolder.hpp"

namespace engine {
namespace {

// One environment. A null stands for a variable that is not set, an empty text for one set to
// nothing; the cases expect the same from both.
struct EnvironmentCase {
    const char* xdgDataHome;
    const char* home;
    std::optional<std::string> expected;
};

class DataDirFromTest : public ::testing::TestWithParam<EnvironmentCase> {};

// The values go in as arguments, so no case depends on the environment the tests run in.
TEST_P(DataDirFromTest, FollowsTheXdgRule) {
    EXPECT_EQ(dataDirFrom(GetParam().xdgDataHome, GetParam().home), GetParam().expected);
}

// An absolute XDG folder is enough by itself: "/data" gives "/data/zorvik" even without a home.
// Otherwise the home decides, and with neither there is no folder to give.
INSTANTIATE_TEST_SUITE_P(
    Environments, DataDirFromTest,
    ::testing::Values(EnvironmentCase{"/data", "/home/ala", "/data/zorvik"},
                      EnvironmentCase{nullptr, "/home/ala", "/home/ala/.local/share/zorvik"},
                      EnvironmentCase{"", "/home/ala", "/home/ala/.local/share/zorvik"},
                      // A relative XDG_DATA_HOME is invalid and ignored.
                      EnvironmentCase{"data", "/home/ala", "/home/ala/.local/share/zorvik"},
                      EnvironmentCase{"/data", nullptr, "/data/zorvik"},
                      EnvironmentCase{nullptr, nullptr, std::nullopt}, EnvironmentCase{"", "", std::nullopt}));

TEST(OpenDataDirTest, CreatesTheGivenFolderWithItsParents) {
    testing_support::TempFolder folder;
    const std::string wanted = folder.file("a/b/zorvik");
    EXPECT_EQ(openDataDir(wanted), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    // The second call meets a folder that is already there, as on each later start, and must
    // succeed just the same.
    EXPECT_EQ(openDataDir(wanted), wanted);
}

TEST(OpenDataDirTest, AFileInTheWayIsAnError) {
    testing_support::TempFolder folder;
    folder.write("zajete", "x");
    // The error is expected, so it is not echoed; the capture still receives it.
    Log::setEcho(false);
    Log::Capture log;
    EXPECT_EQ(openDataDir(folder.file("zajete")), std::nullopt);
    Log::setEcho(true);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace engine
