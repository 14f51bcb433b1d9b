// The command line, and the program refusing bad settings at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

#include "server/cli/CommandLine.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::scores {
namespace {

TEST(CommandLineTest, DefaultsToTheGamesLocalAddress) {
    const CommandLineParse parsed = parseCommandLine({});
    ASSERT_TRUE(parsed.line);
    EXPECT_EQ(parsed.line->host, "127.0.0.1");
    EXPECT_EQ(parsed.line->port, 8765);
    EXPECT_TRUE(parsed.line->admin.empty());
}

TEST(CommandLineTest, ReadsTheOptionsAndTheOperatorCommand) {
    const CommandLineParse parsed = parseCommandLine(
        {"--listen", "[::1]:9000", "--data-dir", "/var/lib/z", "--config", "/etc/z.toml", "admin", "rename", "A b", "--x"});
    ASSERT_TRUE(parsed.line) << parsed.error;
    EXPECT_EQ(parsed.line->host, "::1");
    EXPECT_EQ(parsed.line->port, 9000);
    EXPECT_EQ(parsed.line->dataDir, "/var/lib/z");
    EXPECT_EQ(parsed.line->configPath, "/etc/z.toml");
    EXPECT_EQ(parsed.line->admin, (std::vector<std::string>{"rename", "A b", "--x"}));
}

TEST(CommandLineTest, RefusesWhatItCannotRead) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--listen", "8765"}, {"--listen", "host:"}, {"--listen", "host:70000"},
          {"--listen", ":80"}, {"--listen"}, {"--data-dir", ""}, {"--port", "1"}, {"admin"}}) {
        const CommandLineParse parsed = parseCommandLine(args);
        EXPECT_FALSE(parsed.line) << args[0];
        EXPECT_FALSE(parsed.error.empty());
    }
}

struct ProgramRun {
    int status;
    std::string output;
};

ProgramRun runServer(const std::string& args) {
    const std::string command = std::string(ZORVIK_SCORES_BIN) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramTest, BadSettingsStopTheServerAtStartWithAMessageNamingThem) {
    testing_support::TempFolder folder;
    folder.write("bad.toml", "[server]\nadvert_chance = 1234\n");
    const ProgramRun bad = runServer("--data-dir " + folder.file("data") + " --config " + folder.file("bad.toml"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("server.advert_chance"), std::string::npos) << bad.output;

    folder.write("db.toml", "[server]\ndatabase_url = \"postgresql://nobody:sekret@127.0.0.1:1/none\"\n");
    const ProgramRun noDatabase = runServer("--data-dir " + folder.file("data") + " --config " + folder.file("db.toml"));
    EXPECT_EQ(noDatabase.status, 1);
    EXPECT_NE(noDatabase.output.find("server.database_url"), std::string::npos) << noDatabase.output;
    EXPECT_EQ(noDatabase.output.find("sekret"), std::string::npos) << noDatabase.output;

    const ProgramRun badLine = runServer("--listen nowhere");
    EXPECT_EQ(badLine.status, 2);
    EXPECT_NE(badLine.output.find("--listen"), std::string::npos) << badLine.output;
}

TEST(ProgramTest, VersionNamesTheVersionAndTheCommitAndStartsNothing) {
    testing_support::TempFolder folder;
    const ProgramRun run = runServer("--data-dir " + folder.file("data") + " --version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("zorvik-scores 0.", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("(commit "), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder.file("data"))) << "--version opened the store";
}

TEST(ProgramTest, TheOperatorCommandsWorkOnTheServersDataFolder) {
    testing_support::TempFolder folder;
    const std::string data = "--data-dir " + folder.file("data") + " ";
    EXPECT_EQ(runServer(data + "admin set-advert-chance 42").status, 0);
    const ProgramRun list = runServer(data + "admin list");
    EXPECT_EQ(list.status, 0);
    // No players: only the command's audit line.
    EXPECT_TRUE(list.output.ends_with(" ran admin list: exit 0\n")) << list.output;
    EXPECT_EQ(std::count(list.output.begin(), list.output.end(), '\n'), 1) << list.output;
    const ProgramRun remove = runServer(data + "admin remove Nikt");
    EXPECT_EQ(remove.status, 1);
    EXPECT_NE(remove.output.find(" zorvik-scores audit: "), std::string::npos) << remove.output;
    EXPECT_NE(remove.output.find(" ran admin remove Nikt: exit 1\n"), std::string::npos) << remove.output;
    EXPECT_EQ(runServer(data + "admin bogus").status, 2);
}

}  // namespace
}  // namespace zorvik::scores
