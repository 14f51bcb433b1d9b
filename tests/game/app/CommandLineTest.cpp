/*
 * Checks how the program's arguments become settings or a refusal. parseCommandLine() returns
 * either a CommandLine or a CommandLineError with a message; parsed() unwraps the first for the
 * tests of valid input, while the table of refusals reads the second. The arguments are passed
 * without the program's name, so an empty list means a plain start.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace zorvik::app {
namespace {

CommandLine parsed(const std::vector<std::string>& args) {
    auto result = parseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&result)) {
        // Marks the test as failed but lets it go on, as an ASSERT cannot be used in a function
        // that returns a value. The caller then gets a default CommandLine.
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<CommandLine>(result);
}

TEST(CommandLine, NoArgumentsOpenTheWindowWithDefaults) {
    CommandLine line = parsed({});
    EXPECT_FALSE(line.headless);
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.script || line.dataDir || line.config || line.seed || line.screen || line.dt || line.scene ||
                 line.systemLanguage || line.date || line.deviceId);
}

TEST(CommandLine, ReadsEveryOption) {
    // --headless has to be among these, because --script and --dt are refused without it. The
    // scene's name holds a space and still is one argument.
    CommandLine line = parsed({"--headless", "--script", "round.zs", "--data-dir", "/tmp/z", "--config", "z.toml",
                               "--seed", "18446744073709551615", "--screen", "720x1280", "--dt", "0.02", "--scene",
                               "Menu Startowe", "--system-language", "Polish", "--date", "2024-04-01", "--device-id",
                               "dev-1"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.script, "round.zs");
    EXPECT_EQ(line.dataDir, "/tmp/z");
    EXPECT_EQ(line.config, "z.toml");
    // The largest 64-bit unsigned number, 2^64 - 1: reading it as signed or through a double would
    // not give this value back.
    EXPECT_EQ(line.seed, 18446744073709551615ULL);
    ASSERT_TRUE(line.screen);
    EXPECT_EQ(line.screen->width, 720);
    EXPECT_EQ(line.screen->height, 1280);
    EXPECT_DOUBLE_EQ(line.dt.value(), 0.02);
    EXPECT_EQ(line.scene, "Menu Startowe");
    EXPECT_EQ(line.systemLanguage, "Polish");
    ASSERT_TRUE(line.date);
    EXPECT_EQ(line.date->year, 2024);
    EXPECT_EQ(line.date->month, 4);
    EXPECT_EQ(line.date->day, 1);
    EXPECT_EQ(line.deviceId, "dev-1");
}

TEST(CommandLine, AcceptsNameEqualsValueAndHelp) {
    CommandLine line = parsed({"--seed=7", "--screen=100x200", "-h"});
    EXPECT_EQ(line.seed, 7u);
    EXPECT_EQ(line.screen->height, 200);
    EXPECT_TRUE(line.help);
    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"--version"}).version);
    EXPECT_FALSE(parsed({"--help"}).version);
}

TEST(CommandLine, RefusesBadOptionsWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The --dt rows about bad values include --headless, so that the value is what gets refused.
    // In "--scene --headless" the second word counts as an option and not as the scene's name,
    // whereas the -1 after --seed is taken as its value and then refused. "0x100" is read as 0 by
    // 100, not as a hexadecimal number, so it fails on the range of a side.
    const Case cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"round.zs"}, "unexpected argument \"round.zs\""},
        {{"--seed"}, "--seed needs a value: --seed N"},
        {{"--scene", "--headless"}, "--scene needs a value: --scene NAME"},
        {{"--seed", "-1"}, "--seed -1: must be a whole number"},
        {{"--seed", "12x"}, "--seed 12x: must be a whole number"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screen", "720"}, "must look like 720x1280"},
        {{"--screen", "0x100"}, "each side from 1 to 16384"},
        {{"--screen", "720x"}, "must look like 720x1280"},
        {{"--headless", "--dt", "0"}, "--dt 0: must be seconds from 0.0001 to 1"},
        {{"--headless", "--dt", "1e-12"}, "--dt 1e-12: must be seconds from 0.0001 to 1"},
        {{"--headless", "--dt", "fast"}, "--dt fast: must be seconds"},
        {{"--headless", "--dt", "2"}, "from 0.0001 to 1"},
        {{"--dt", "0.02"}, "--dt applies only with --headless"},
        {{"--script", "a.zs"}, "--script runs only with --headless"},
        {{"--date", "2023-02-29"}, "is not a day of the calendar"},
        {{"--date", "2024-13-01"}, "is not a day of the calendar"},
        {{"--date", "1-4-2024"}, "must look like 2024-04-01"},
        {{"--date", "2024-04-1x"}, "must look like 2024-04-01"},
        {{"--scene", ""}, "--scene : must not be empty"},
        {{"--data-dir="}, "must not be empty"},
    };
    for (const Case& c : cases) {
        auto result = parseCommandLine(c.args);
        auto* error = std::get_if<CommandLineError>(&result);
        ASSERT_NE(error, nullptr) << c.message;
        // Looks for a part of the message, so a row needs to give only the words that tell its
        // reason apart.
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
    }
}

// The counterpart of the refused 2023-02-29: 2024 divides by 4 and not by 100, so its February has
// 29 days.
TEST(CommandLine, LeapDayIsAccepted) { EXPECT_EQ(parsed({"--date", "2024-02-29"}).date->day, 29); }

}  // namespace
}  // namespace zorvik::app
