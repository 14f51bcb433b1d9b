// What the server warns about at start: a section nobody knows, and the built-in secrets.
#include <gtest/gtest.h>

#include "server/config/StartupWarnings.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::scores {
namespace {

TEST(StartupWarnings, AMisspeltSectionAndTheBuiltInSuffixAndCodeAreWarnedAbout) {
    testing_support::TempFolder folder;
    // The misspelt [score] is the only unknown section; [ftp] and [server] are known and add no
    // warning. The access_code written here has no effect, because the settings are passed in
    // separately as the defaults. That gives three warnings in a fixed order: section, suffix,
    // code.
    folder.write("zorvik.toml", "[score]\naccess_code = \"x\"\n[ftp]\n[server]\n");
    const std::vector<std::string> warnings = startupWarnings(defaultServerSettings(), folder.file("zorvik.toml"));
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("the section [score] is neither the server's nor the game's"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("scores.script_suffix is the built-in one"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("scores.access_code is the built-in one"), std::string::npos) << warnings[2];
}

TEST(StartupWarnings, OwnSecretsAndKnownSectionsNeedNoWord) {
    testing_support::TempFolder folder;
    folder.write("zorvik.toml", "[scores]\n[server]\n[ftp]\n[ads]\n[video]\n[guards]\n[developer]\n[links]\n");
    ServerSettings settings = defaultServerSettings();
    // Any value other than the built-in one silences its warning, so both secrets have to be
    // replaced for the list to be empty.
    settings.scriptSuffix = std::string(42, 'q');
    settings.accessCode = std::string(45, 'k');
    EXPECT_TRUE(startupWarnings(settings, folder.file("zorvik.toml")).empty());
    EXPECT_EQ(startupWarnings(defaultServerSettings(), "").size(), 2u) << "no file: the built-in values";
}

}  // namespace
}  // namespace zorvik::scores
