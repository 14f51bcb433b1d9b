// The config file: defaults of the local setup, overrides, refused files, and where it is looked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/storage/Przycisk2Szyfr.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik {
namespace {

// Checks how configuration text turns into BuildSettings. parseBuildSettings gets strings
// directly, and its result is compared with defaultBuildSettings(), whole or setting by setting;
// refused texts run as a table of parameterised cases that inspect the error. loadBuildSettings
// then runs on temporary folders, to show which file is picked and what reaches the log. The last
// test covers useBuildSettings, which changes state shared by the whole process and therefore has
// to be undone at the end.
std::string exampleFile() {
    const auto path = std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/config/zorvik.example.toml";
    // A file that cannot be opened raises nothing here: the stream fails quietly and the result is
    // an empty string, which the caller has to check for.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BuildSettingsTest, AnEmptyFileGivesTheDefaultsOfTheLocalSetup) {
    BuildSettingsLoad load = parseBuildSettings("", "empty.toml");
    // ASSERT, not EXPECT: the lines below dereference settings, which holds nothing when the text
    // was refused. The streamed error then tells why.
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(*load.settings, defaultBuildSettings());
    EXPECT_EQ(load.settings->scoreServerAddress, "http://127.0.0.1:8765/");
    EXPECT_EQ(load.settings->ftpAddress, "ftp://127.0.0.1:2121/");
    EXPECT_EQ(load.settings->passPhrase.size(), 49u);
    EXPECT_EQ(load.settings->scriptSuffix.size(), 42u);
    EXPECT_EQ(load.settings->accessCode.size(), 45u);
}

TEST(BuildSettingsTest, TheExampleFileDocumentsExactlyTheDefaults) {
    const std::string text = exampleFile();
    // An empty text parses to the defaults too, so without this check an example file that was not
    // found would pass the comparison below.
    ASSERT_FALSE(text.empty());
    BuildSettingsLoad load = parseBuildSettings(text, "zorvik.example.toml");
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(*load.settings, defaultBuildSettings());
}

TEST(BuildSettingsTest, SettingsInTheFileOverrideTheirDefaultsOnly) {
    BuildSettingsLoad load = parseBuildSettings(R"(
[scores]
base_address = "https://wyniki.example.org/gra/"
[guards]
check_divisor = 3
[developer]
device_ids = ["abc"]
[ads]
consent_needed = true
banner_failures = 11
[video]
ready = false
result = "skipped"
)",
                                                "zorvik.toml");
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(load.settings->scoreServerAddress, "https://wyniki.example.org/gra/");
    // The file holds the integer 3, while the setting is a float: a whole number is accepted there
    // and converted.
    EXPECT_EQ(load.settings->checkDivisor, 3.0f);
    EXPECT_EQ(load.settings->developerDeviceIds, std::vector<std::string>{"abc"});
    EXPECT_TRUE(load.settings->adsConsentNeeded);
    // Not set in the text, so it keeps its default although two other ads settings change.
    EXPECT_FALSE(load.settings->adsConsentDialogFails);
    EXPECT_EQ(load.settings->adsBannerFailures, 11);
    EXPECT_FALSE(load.settings->videoReady);
    EXPECT_EQ(load.settings->videoResult, "skipped");
    // The text has no [ftp] section at all, which leaves that section's settings at their
    // defaults.
    EXPECT_EQ(load.settings->ftpAddress, defaultBuildSettings().ftpAddress);
    EXPECT_EQ(load.source, "zorvik.toml");
}

TEST(BuildSettingsTest, TheScoreServersSectionIsLeftToTheServer) {
    BuildSettingsLoad load = parseBuildSettings(R"(
[server]
database_url = "postgresql://zorvik@db.example.org/wyniki"
advert_chance = 999
anything_the_server_reads = ["is", "not", "the", "game's", "concern"]
[scores]
script_suffix = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ012345"
)",
                                                "zorvik.toml");
    ASSERT_TRUE(load.settings) << load.error;
    // Starts from the defaults and changes the one setting the text gives, so the whole comparison
    // also catches a [server] key that leaks into any setting.
    BuildSettings expected = defaultBuildSettings();
    // 42 characters (26 + 10 + 6), the same length as the default suffix, so the override differs
    // in content and not in size.
    expected.scriptSuffix = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ012345";
    EXPECT_EQ(*load.settings, expected);
    EXPECT_FALSE(parseBuildSettings("[server]\n[scores]\nbase_adress = \"http://x/\"\n", "zorvik.toml").settings)
        << "a misspelt setting of the game's own sections is still refused beside [server]";
}

// One refused text and what its error has to say. The pointers refer to string literals, so a case
// can be copied freely; `what` also becomes the name of the test.
struct RefusedCase {
    const char* what;
    const char* text;
    const char* errorNames;  // what the error must mention
};

class RefusedConfigTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedConfigTest, IsAClearErrorNamingTheFileAndTheSetting) {
    BuildSettingsLoad load = parseBuildSettings(GetParam().text, "/etc/zorvik.toml");
    EXPECT_FALSE(load.settings);
    EXPECT_NE(load.error.find("/etc/zorvik.toml"), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(GetParam().errorNames), std::string::npos) << load.error;
    // Many cases use "sekret" as the value, so finding it would mean the message quotes the file's
    // contents, which can include a password. The error may name the setting, not what it was set
    // to.
    EXPECT_EQ(load.error.find("sekret"), std::string::npos) << "a value reached the error: " << load.error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedConfigTest,
    ::testing::Values(RefusedCase{"not TOML", "[scores\nbase_address = 1", "line 1"},
                      RefusedCase{"unknown section", "[wyniki]\nbase_address = \"sekret/\"", "[wyniki]"},
                      RefusedCase{"misspelt setting", "[ftp]\npasword = \"sekret\"", "ftp.pasword"},
                      RefusedCase{"value outside a section", "password = \"sekret\"", "[password]"},
                      RefusedCase{"text given a number", "[ftp]\nuser = 5", "ftp.user"},
                      RefusedCase{"number given a text", "[guards]\ncheck_divisor = \"sekret\"",
                                  "guards.check_divisor"},
                      RefusedCase{"list of numbers", "[developer]\ndevice_ids = [1, 2]", "developer.device_ids"},
                      RefusedCase{"zero divisor", "[guards]\ncheck_divisor = 0.0", "guards.check_divisor"},
                      RefusedCase{"infinite divisor", "[guards]\ncheck_divisor = inf", "guards.check_divisor"},
                      RefusedCase{"short pass phrase", "[guards]\npass_phrase = \"sekret\"", "guards.pass_phrase"},
                      RefusedCase{"pass phrase not ASCII",
                                  "[guards]\npass_phrase = \"sekret zażółć ..............................\"",
                                  "guards.pass_phrase"},
                      RefusedCase{"address without its slash", "[scores]\nbase_address = \"http://sekret\"",
                                  "scores.base_address"},
                      RefusedCase{"flag given a text", "[ads]\nconsent_needed = \"sekret\"", "ads.consent_needed"},
                      RefusedCase{"negative failure count", "[ads]\nbanner_failures = -1", "ads.banner_failures"},
                      RefusedCase{"unknown video result", "[video]\nresult = \"sekret\"", "video.result"},
                      RefusedCase{"upload folder without its slash", "[ftp]\nupload_folder = \"sekret\"",
                                  "ftp.upload_folder"},
                      RefusedCase{"codes folder outside the login folder", "[ftp]\ncodes_folder = \"/Kody/\"",
                                  "ftp.codes_folder"},
                      RefusedCase{"no time to connect", "[ftp]\nconnect_timeout = 0", "ftp.connect_timeout"},
                      RefusedCase{"a total timeout given a text", "[ftp]\ntotal_timeout = \"60\"", "ftp.total_timeout"},
                      RefusedCase{"an ad unit in capitals", "[ads]\nbanner_unit = \"0000000000000000000000000000000A\"",
                                  "ads.banner_unit must be 32 lowercase hexadecimal digits"},
                      RefusedCase{"a short ad unit", "[ads]\ninterstitial_unit = \"00000000000000000000000000000001f\"",
                                  "ads.interstitial_unit"},
                      RefusedCase{"an ad unit not hexadecimal",
                                  "[ads]\nrewarded_video_unit = \"0000000000000000000000000000000g\"",
                                  "ads.rewarded_video_unit"},
                      RefusedCase{"an empty ad unit", "[ads]\nrewarded_rich_media_unit = \"\"",
                                  "ads.rewarded_rich_media_unit"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, and must be unique within the
        // suite: "zero divisor" becomes "zero_divisor". A new case's `what` should therefore use
        // nothing but letters, digits and spaces.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

class LoadBuildSettingsTest : public ::testing::Test {
protected:
    // The echo switch is static, so TearDown turns it on again for the tests that follow in the
    // same process.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    testing_support::TempFolder dataFolder;
    testing_support::TempFolder elsewhere;
    // Declared after dataFolder because members are built in order and this one needs that
    // folder's path. It is rooted there and knows nothing of `elsewhere`.
    engine::PosixFileSystem files{dataFolder.path()};
};

TEST_F(LoadBuildSettingsTest, WithoutAnyFileTheDefaultsAreUsed) {
    // An empty path stands for no config given. With no zorvik.toml in the data folder either,
    // that is a success with an empty source, not an error.
    BuildSettingsLoad load = loadBuildSettings("", files);
    ASSERT_TRUE(load.settings);
    EXPECT_EQ(*load.settings, defaultBuildSettings());
    EXPECT_EQ(load.source, "");
}

TEST_F(LoadBuildSettingsTest, TheDataFolderFileIsReadWhenNoConfigIsGiven) {
    dataFolder.write("zorvik.toml", "[ftp]\nuser = \"z-folderu\"\n");
    BuildSettingsLoad load = loadBuildSettings("", files);
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(load.settings->ftpUser, "z-folderu");
    // The source is the full path of the file that was found, not the bare name looked for.
    EXPECT_EQ(load.source, dataFolder.file("zorvik.toml"));
}

TEST_F(LoadBuildSettingsTest, TheGivenConfigWinsOverTheDataFolder) {
    // Both files set the same key to different values, so the user name alone shows which one was
    // read.
    dataFolder.write("zorvik.toml", "[ftp]\nuser = \"z-folderu\"\n");
    elsewhere.write("inny.toml", "[ftp]\nuser = \"z-opcji\"\n");
    BuildSettingsLoad load = loadBuildSettings(elsewhere.file("inny.toml"), files);
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(load.settings->ftpUser, "z-opcji");
}

TEST_F(LoadBuildSettingsTest, AMissingGivenConfigOrABadFileIsAnErrorInTheLog) {
    engine::Log::Capture log;
    // A path that was given but does not exist must fail; falling back to the defaults, as the
    // empty path does, would hide a mistyped option.
    BuildSettingsLoad missing = loadBuildSettings(elsewhere.file("brak.toml"), files);
    EXPECT_FALSE(missing.settings);
    dataFolder.write("zorvik.toml", "[ftp]\npassword = 5\n");
    BuildSettingsLoad bad = loadBuildSettings("", files);
    EXPECT_FALSE(bad.settings);
    // One line for each failed load: an error logged twice, or not at all, fails here before the
    // texts are compared.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, missing.error));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, bad.error));
}

TEST(UseBuildSettingsTest, SetsThePassPhraseOfTheScrambledValues) {
    BuildSettings settings = defaultBuildSettings();
    // Has the default's length of 49 but other content, so the checks below cannot pass on a value
    // left from before.
    settings.passPhrase = std::string(49, 'x');
    useBuildSettings(settings);
    EXPECT_EQ(Przycisk2Szyfr::hash, std::string(49, 'x'));
    EXPECT_EQ(buildSettings().passPhrase, std::string(49, 'x'));
    // Puts the shared settings and the static hash back, since later tests in this process would
    // otherwise work with the x's.
    useBuildSettings(defaultBuildSettings());
    EXPECT_EQ(Przycisk2Szyfr::hash, defaultBuildSettings().passPhrase);
}

}  // namespace
}  // namespace zorvik
