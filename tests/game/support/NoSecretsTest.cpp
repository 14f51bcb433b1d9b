// A whole run of the game, headless, beside our score server and a real vsftpd, with secrets of
// its own in the config: the access code, the script suffix and the FTP password reach the
// servers (the score update is taken, the upload pays) but appear in none of what the run
// leaves behind: the game's log and store, the score server's log and database, the uploads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/TempFolder.hpp"
#include "tests/game/online/RealScoreServer.hpp"
#include "tests/support/RunProgram.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {
namespace {

namespace fs = std::filesystem;

const std::string kSuffix = "SekretnySufiksDoTestuLogow0123456789ABCDEF";
const std::string kCode = "SekretnyKodDostepuDoTestuLogowAbcdefghijklmno";
const std::string kPassword = "SekretneHasloFtpDoTestuLogow";

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file under `folder` but `except`, and which secret each holds.
std::vector<std::string> secretsIn(const fs::path& folder, const fs::path& except = {}) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path() == except) continue;
        const std::string text = contents(e.path());
        for (const std::string* secret : {&kSuffix, &kCode, &kPassword})
            if (text.find(*secret) != std::string::npos) found.push_back(e.path().string() + " holds " + *secret);
    }
    return found;
}

TEST(NoSecrets, ARunLeavesNoSecretInItsLogsStoresOrUploads) {
    const std::string scores = "[scores]\nscript_suffix = \"" + kSuffix + "\"\naccess_code = \"" + kCode + "\"\n";
    onlinetest::RealScoreServer server(scores);
    testing_support::Vsftpd ftp;
    ASSERT_TRUE(ftp.running());
    fs::create_directory(ftp.rootFile("Wsparcie"));
    testing_support::TempFolder run_;
    const std::string config = run_.file("zorvik.toml");
    std::ofstream(config) << "[scores]\nbase_address = \"" << server.base() << "\"\nscript_suffix = \"" << kSuffix
                          << "\"\naccess_code = \"" << kCode << "\"\n[ftp]\naddress = \"" << ftp.address()
                          << "\"\nuser = \"anonymous\"\npassword = \"" << kPassword << "\"\nca_file = \""
                          << testing_support::sharedCertificate().certFile() << "\"\n";
    const std::string script = run_.file("run.zs");
    std::ofstream(script) << "wait 3\n"
                             "tap-object OpenSupport\n"
                             "tap-object Slij\n"
                             "wait 5\n"
                             "expect setting NagrodaFTP DODANA\n"
                             "app quit\n";
    fs::create_directory(run_.file("data"));
    ASSERT_EQ(testing_support::runProgram({ZORVIK_GAME_BINARY, "--headless", "--script", script, "--config", config,
                                           "--data-dir", run_.file("data"), "--system-language", "English",
                                           "--device-id", "urzadzenie-sekretow"}),
              0);
    server.admin({"list"});
    // The secrets were used: the score update came with the code, the upload logged in.
    EXPECT_FALSE(server.logLine("ZaktualizujWynik").empty());
    EXPECT_TRUE(fs::exists(run_.file("data/zorvik.log")));

    EXPECT_EQ(secretsIn(run_.file("data")), std::vector<std::string>{});
    EXPECT_EQ(secretsIn(server.dataFolder(), server.dataFolder() + "/zorvik.toml"), std::vector<std::string>{});
    EXPECT_EQ(secretsIn(ftp.rootFile("Wsparcie")), std::vector<std::string>{});
    for (const std::string& line : server.logLines())
        for (const std::string* secret : {&kSuffix, &kCode, &kPassword})
            EXPECT_EQ(line.find(*secret), std::string::npos) << line;
}

}  // namespace
}  // namespace supporttest
