// The server's part of the shared config file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/config/ServerSettings.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::scores {
namespace {

// The path starts at the source folder, so the working directory of the test run does not matter.
// A file that cannot be opened gives an empty text and no error; the section checks in the test
// that uses it catch that.
std::string exampleFile() {
    const auto path = std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/config/zorvik.example.toml";
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The values are written out here instead of being compared with another constant, so changing a
// default without meaning to fails this test.
TEST(ServerSettingsTest, WithoutAFileTheServerMeetsTheGamesLocalDefaults) {
    const ServerSettings s = defaultServerSettings();
    EXPECT_EQ(s.scriptSuffix, "LokalnySerwerWynikowZorvik0123456789abcdef");
    EXPECT_EQ(s.accessCode, "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc");
    EXPECT_EQ(s.databaseUrl, "");
    EXPECT_TRUE(s.tlsCertificate.empty());
}

TEST(ServerSettingsTest, TheExampleFileIsTheDefaultsAndItsGameSectionsAreLeftAlone) {
    const std::string text = exampleFile();
    ASSERT_NE(text.find("[server]"), std::string::npos);
    ASSERT_NE(text.find("[ftp]"), std::string::npos);
    ServerSettingsLoad load = parseServerSettings(text, "zorvik.example.toml");
    ASSERT_TRUE(load.settings) << load.error;
    // Compares the whole settings, so a default that changes without the example file, or the
    // other way round, fails here.
    EXPECT_EQ(*load.settings, defaultServerSettings());
}

TEST(ServerSettingsTest, TheSharedAndOwnSectionsOverrideTheDefaults) {
    // Both sections are read from one text, and a section the server does not know must pass. The
    // certificate and the key are given together, because one without the other is refused.
    ServerSettingsLoad load = parseServerSettings(R"(
[scores]
base_address = "https://wyniki.example.org/gra/"
script_suffix = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ012345"
access_code = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS"
[server]
database_url = "postgresql://zorvik@db.example.org/wyniki"
advert_chance = 999
tls_certificate = "/etc/zorvik/cert.pem"
tls_key = "/etc/zorvik/key.pem"
worker_threads = 64
database_connections = 4
[ftp]
anything = "the game's"
)",
                                                  "zorvik.toml");
    // Stops here on failure, since the lines below read through the optional.
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(load.settings->scriptSuffix, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ012345");
    EXPECT_EQ(load.settings->accessCode, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(load.settings->databaseUrl, "postgresql://zorvik@db.example.org/wyniki");
    EXPECT_EQ(load.settings->advertChance, 999);
    EXPECT_EQ(load.settings->tlsCertificate, "/etc/zorvik/cert.pem");
    EXPECT_EQ(load.settings->tlsKey, "/etc/zorvik/key.pem");
    EXPECT_EQ(load.settings->workerThreads, 64);
    EXPECT_EQ(load.settings->databaseConnections, 4);
}

// A config text that must be refused and the piece its error has to contain. Values in the text
// carry the word "sekret", which the test looks for in the error.
struct RefusedCase {
    const char* what;
    const char* text;
    const char* errorNames;
};

class RefusedServerConfigTest : public ::testing::TestWithParam<RefusedCase> {};

// The path is only a label for the error, as the text is passed in directly. The error must say
// where to look without repeating the value, since a setting may hold a password or a code.
TEST_P(RefusedServerConfigTest, IsAnErrorNamingTheFileAndTheSetting) {
    ServerSettingsLoad load = parseServerSettings(GetParam().text, "/etc/zorvik.toml");
    EXPECT_FALSE(load.settings);
    EXPECT_NE(load.error.find("/etc/zorvik.toml"), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(GetParam().errorNames), std::string::npos) << load.error;
    EXPECT_EQ(load.error.find("sekret"), std::string::npos) << "a value reached the error: " << load.error;
}

// Text that is not TOML has no setting to name, so its error gives the line instead. A certificate
// without a key names the missing key, not the certificate. For the chance, 1000 is refused while
// the 999 used in the test above is accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedServerConfigTest,
    ::testing::Values(
        RefusedCase{"not TOML", "[server\nadvert_chance = 1", "line 1"},
        RefusedCase{"misspelt server setting", "[server]\ndatabase_ulr = \"sekret\"", "server.database_ulr"},
        RefusedCase{"misspelt scores setting", "[scores]\naccess_kod = \"sekret\"", "scores.access_kod"},
        RefusedCase{"server not a section", "server = 5", "[server]"},
        RefusedCase{"short suffix", "[scores]\nscript_suffix = \"sekret\"", "scores.script_suffix"},
        RefusedCase{"suffix with a slash", "[scores]\nscript_suffix = \"sekret/sekret/sekret/sekret/sekret/sekret/s\"",
                    "scores.script_suffix"},
        RefusedCase{"code with digits", "[scores]\naccess_code = \"sekret000000000000000000000000000000000000000\"",
                    "scores.access_code"},
        RefusedCase{"code given a number", "[scores]\naccess_code = 5", "scores.access_code"},
        RefusedCase{"not a database URL", "[server]\ndatabase_url = \"mysql://sekret\"", "server.database_url"},
        RefusedCase{"chance too high", "[server]\nadvert_chance = 1000", "server.advert_chance"},
        RefusedCase{"chance negative", "[server]\nadvert_chance = -1", "server.advert_chance"},
        RefusedCase{"chance as text", "[server]\nadvert_chance = \"sekret\"", "server.advert_chance"},
        RefusedCase{"certificate without key", "[server]\ntls_certificate = \"/sekret.pem\"", "server.tls_key"},
        RefusedCase{"no threads", "[server]\nworker_threads = 0", "server.worker_threads"},
        RefusedCase{"no connections", "[server]\ndatabase_connections = 0", "server.database_connections"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names and wants each one
        // to be different, so "not TOML" becomes "not_TOML".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(LoadServerSettingsTest, TheGivenFileWinsOverTheDataFolderWhichWinsOverTheDefaults) {
    testing_support::TempFolder data, elsewhere;
    // An empty path means that no file was given, and the data folder has none yet, so the
    // defaults remain.
    EXPECT_EQ(loadServerSettings("", data.path()).settings, defaultServerSettings());
    data.write("zorvik.toml", "[server]\nadvert_chance = 5\n");
    EXPECT_EQ(loadServerSettings("", data.path()).settings->advertChance, 5);
    elsewhere.write("other.toml", "[server]\nadvert_chance = 6\n");
    // Both files exist now, with 5 in the data folder and 6 in the given one, so the answer shows
    // which was used.
    EXPECT_EQ(loadServerSettings(elsewhere.file("other.toml"), data.path()).settings->advertChance, 6);
    // A file that was asked for and is missing is an error, even though the data folder holds a
    // usable one; the server does not quietly start with other settings.
    const ServerSettingsLoad missing = loadServerSettings(elsewhere.file("none.toml"), data.path());
    EXPECT_FALSE(missing.settings);
    EXPECT_NE(missing.error.find("none.toml"), std::string::npos);
}

}  // namespace
}  // namespace zorvik::scores
