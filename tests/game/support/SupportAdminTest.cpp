// The operator's tool against a real vsftpd: codes made, listed, never replaced; uploads listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/TempFolder.hpp"
#include "tests/support/Vsftpd.hpp"
#include "tools/support-admin/SupportAdmin.hpp"

namespace {

using testing_support::readFile;

// Runs the tool inside the test process and captures both of its streams. Each test gets its own
// server and folder, so codes and uploads never carry over from one test to the next.
struct SupportAdmin : ::testing::Test {
    SupportAdmin() {
        // The members are constructed before this body runs, so the server already has an address
        // to put into the configuration.
        folder.write("operator.toml", "[ftp]\naddress = \"" + server.address() +
                                          "\"\nuser = \"anonymous\"\npassword = \"\"\nca_file = \"" +
                                          testing_support::sharedCertificate().certFile() + "\"\n");
    }
    int run(std::vector<std::string> args) {
        // Both streams are emptied first, so out and err hold the latest run only. A test that
        // needs earlier output must copy it before calling run again.
        out.str("");
        err.str("");
        args.insert(args.begin(), {"--config", folder.file("operator.toml")});
        return zorvik::tools::runSupportAdmin(args, out, err);
    }
    // Sorted, so that a test can compare the lines without depending on the order in which the
    // tool prints them.
    std::vector<std::string> lines() {
        std::vector<std::string> all;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) all.push_back(line);
        std::sort(all.begin(), all.end());
        return all;
    }

    testing_support::Vsftpd server;
    testing_support::TempFolder folder;
    std::ostringstream out, err;
};

TEST_F(SupportAdmin, CodesAreMadeListedAndNeverReplaced) {
    ASSERT_TRUE(server.running());
    ASSERT_EQ(run({"code", "LATO-2024", "1500"}), 0) << err.str();
    EXPECT_EQ(readFile(server.rootFile("Kody/LATO-2024.txt")), "1500\n");
    // Status 1 is a well-formed command that could not be carried out, while 2 is a bad command
    // line. The file is read again to show that 1500 was not overwritten by 99.
    EXPECT_EQ(run({"code", "LATO-2024", "99"}), 1);
    EXPECT_NE(err.str().find("open already"), std::string::npos);
    EXPECT_EQ(readFile(server.rootFile("Kody/LATO-2024.txt")), "1500\n");
    ASSERT_EQ(run({"code", "KARA", "-300"}), 0) << err.str();

    ASSERT_EQ(run({"codes", "3", "200"}), 0) << err.str();
    // Copied now, because the open-codes run below clears out.
    std::vector<std::string> made = lines();
    ASSERT_EQ(made.size(), 3u);
    for (const std::string& line : made) {
        // Twelve characters of code, then a space and the three digits of 200, make 16.
        EXPECT_EQ(line.size(), 12u + 4u) << line;
        EXPECT_EQ(readFile(server.rootFile("Kody/" + line.substr(0, 12) + ".txt")), "200\n");
    }

    ASSERT_EQ(run({"open-codes"}), 0) << err.str();
    std::vector<std::string> expected = made;
    // The generated codes can sort before, between or after these two, so the combined list of
    // five is sorted again in the same way as lines does it.
    expected.insert(expected.end(), {"KARA -300", "LATO-2024 1500"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines(), expected);
}

// A claim a device left (stopped between its rename and its delete) is no open code: it is
// listed apart, after them.
TEST_F(SupportAdmin, ClaimsLeftByDevicesAreListedApartFromOpenCodes) {
    ASSERT_TRUE(server.running());
    ASSERT_EQ(run({"code", "LATO-2024", "1500"}), 0) << err.str();
    std::ofstream(server.rootFile("Kody/ZIMA.txt.claimed-0123abcd")) << "700\n";
    ASSERT_EQ(run({"open-codes"}), 0) << err.str();
    // The raw output is compared here and not the sorted lines, since the position of the claims
    // after the open codes is what is being checked.
    EXPECT_EQ(out.str(), "LATO-2024 1500\nClaims left by devices:\n  ZIMA.txt.claimed-0123abcd 700\n");
}

TEST_F(SupportAdmin, UploadsAreListedByInstallation) {
    ASSERT_TRUE(server.running());
    const std::string a = "Wsparcie/(D) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09";
    std::filesystem::create_directories(server.rootFile(a));
    std::ofstream(server.rootFile(a + "/05-03-2019--14:08:00 DaneAplikacji.txt")) << "dane";
    ASSERT_EQ(run({"uploads"}), 0) << err.str();
    // The folder is printed without its Wsparcie prefix, and its files follow with an indent of
    // two spaces.
    EXPECT_EQ(out.str(), "(D) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09\n  05-03-2019--14:08:00 DaneAplikacji.txt\n");
}

TEST_F(SupportAdmin, BadCommandLinesAreRefusedUnsent) {
    ASSERT_TRUE(server.running());
    const std::vector<std::vector<std::string>> bad = {
        {}, {"code", "../x", "5"}, {"code", "A", "pięć"}, {"codes", "0", "5"}, {"list"}, {"uploads", "x"}};
    for (const auto& args : bad) EXPECT_EQ(run(args), 2) << (args.empty() ? "" : args[0]);
    // Status 2 alone would not show that nothing was sent. A log without USER shows that no login
    // was attempted for these commands.
    EXPECT_EQ(server.protocolLog().find("USER"), std::string::npos);
}

}  // namespace
