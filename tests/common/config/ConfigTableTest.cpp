// The config table reader on a small side of its own: its sections read into members, its
// misspelt keys refused, the other side's sections left alone, every refusal at its line.
#include <gtest/gtest.h>

#include <array>

#include "common/config/ConfigTable.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::config {
namespace {

// One member for each kind of value the reader can fill. The defaults differ from what the tests
// set, so a member left untouched shows, and the default address already ends in "/", so that an
// empty text passes checkForms.
struct Side {
    std::string address = "x/";
    float timeout = 1;
    int count = 0;
    bool flag = false;
    std::vector<std::string> names;

    // Lets a test compare the whole side at once. The floats used, 2.5 and 3, are exact in binary,
    // so plain equality holds.
    friend bool operator==(const Side&, const Side&) = default;
};

using Row = ConfigRow<Side>;
// Each row ties a section and key to the member it fills. The monostate row has none:
// shared.theirs is accepted as a known key, but its value is left for the other side.
constexpr std::array kRows = {
    Row{"own", "address", &Side::address}, Row{"own", "timeout", &Side::timeout},
    Row{"own", "count", &Side::count},     Row{"more", "flag", &Side::flag},
    Row{"more", "names", &Side::names},    Row{"shared", "theirs", std::monostate{}},
};
constexpr std::array kTheirs = {kServerSection};

// A check on the finished settings, which knows no line numbers. It names the setting, and the
// reader finds the line where that key stood.
std::optional<ConfigProblem> checkForms(const Side& side) {
    if (!side.address.ends_with('/')) return ConfigProblem{"own.address", "must end in \"/\""};
    return std::nullopt;
}

// Parses with the rows, defaults and check shared by these tests; the path is only a label for
// messages and no file is opened. Tests pass others to change which foreign sections are skipped.
ConfigLoad<Side> parse(std::string_view text, OtherSections others = OtherSections{kTheirs}) {
    return parseConfig<Side>(text, "/etc/side.toml", kRows, others, Side{}, checkForms);
}

TEST(ConfigTableTest, EveryKindOfValueFillsItsMemberAndWhatIsLeftOutKeepsItsDefault) {
    const ConfigLoad<Side> load = parse(R"(
[own]
address = "http://a/"
timeout = 2.5
count = -7
[more]
flag = true
names = ["a", "b"]
[shared]
theirs = "read by the other side"
[server]
anything = 1
)");
    // An ASSERT, since the next line dereferences the settings, which are empty after a refusal.
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(*load.settings, (Side{"http://a/", 2.5f, -7, true, {"a", "b"}}));
    EXPECT_EQ(load.source, "/etc/side.toml");
    EXPECT_EQ(parse("[own]\ntimeout = 3\n").settings->timeout, 3.0f) << "a whole number is a number too";
    EXPECT_EQ(parse("").settings, Side{});
}

TEST(ConfigTableTest, ARefusalNamesTheFileTheLineAndTheSettingButNoValue) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             Case{"[own]\naddress = \"sekret/\"\nadres = \"sekret\"",
                  "Config /etc/side.toml, line 3: unknown setting own.adres"},
             Case{"\n[wlasna]\nkey = \"sekret\"", "Config /etc/side.toml, line 2: unknown section [wlasna]"},
             Case{"own = \"sekret\"", "Config /etc/side.toml, line 1: [own] must be a section"},
             Case{"[own]\n\naddress = 5", "Config /etc/side.toml, line 3: own.address must be a text"},
             Case{"[own]\ntimeout = \"sekret\"", "Config /etc/side.toml, line 2: own.timeout must be a number"},
             Case{"[own]\ncount = 2.5", "Config /etc/side.toml, line 2: own.count must be a whole number"},
             Case{"[own]\ncount = 3000000000", "Config /etc/side.toml, line 2: own.count must be a whole number"},
             Case{"[more]\nflag = \"sekret\"", "Config /etc/side.toml, line 2: more.flag must be true or false"},
             Case{"[more]\nnames = [\"a\", 1]", "Config /etc/side.toml, line 2: more.names must be a list of texts"},
             Case{"[own]\ncount = 1\naddress = \"sekret\"",
                  "Config /etc/side.toml, line 3: own.address must end in \"/\""},
         }) {
        const ConfigLoad<Side> load = parse(c.text);
        EXPECT_FALSE(load.settings) << c.text;
        EXPECT_EQ(load.error, c.error) << c.text;
    }
    const ConfigLoad<Side> broken = parse("[own\naddress = \"sekret\"");
    EXPECT_FALSE(broken.settings);
    // For broken syntax only the start of the message is fixed, the rest being left open; hence
    // the separate search for the value.
    EXPECT_TRUE(broken.error.starts_with("Config /etc/side.toml, line 1, column ")) << broken.error;
    EXPECT_EQ(broken.error.find("sekret"), std::string::npos) << broken.error;
}

TEST(ConfigTableTest, TheOtherSidesSectionsAreSkippedButAMisspeltOwnKeyBesideThemIsNot) {
    // Skipping a section covers its subsections too: server.deeper is not listed by itself.
    EXPECT_TRUE(parse("[server]\nwhatever = 1\n[server.deeper]\nx = 2\n").settings);
    EXPECT_FALSE(parse("[server]\nwhatever = 1\n[own]\nadress = \"x/\"\n").settings);
    EXPECT_FALSE(parse("[shared]\ntheir = 1\n").settings) << "a shared section's keys are known on both sides";
    // An empty list with the flag set: no section is named, yet any section without rows is passed
    // over. The last check shows that own sections stay strict even then.
    const OtherSections every{{}, true};
    EXPECT_TRUE(parse("[ftp]\nuser = 5\n[links]\n", every).settings) << "a side that skips every other section";
    EXPECT_FALSE(parse("[ftp]\n[own]\nadress = \"x/\"\n", every).settings);
}

TEST(ConfigTableTest, AFileIsReadWholeAndOneThatCannotBeReadIsRefusedByName) {
    testing_support::TempFolder folder;
    folder.write("side.toml", "[own]\naddress = \"file/\"\n");
    const ConfigLoad<Side> load =
        loadConfigFile<Side>(folder.file("side.toml"), kRows, OtherSections{kTheirs}, Side{}, checkForms);
    ASSERT_TRUE(load.settings) << load.error;
    EXPECT_EQ(load.settings->address, "file/");
    EXPECT_EQ(load.source, folder.file("side.toml"));
    // A missing file gives an error in the result like any other refusal, but without a line, as
    // there is no text to point into.
    const ConfigLoad<Side> missing =
        loadConfigFile<Side>(folder.file("none.toml"), kRows, OtherSections{kTheirs}, Side{}, checkForms);
    EXPECT_FALSE(missing.settings);
    EXPECT_EQ(missing.error, "Config " + folder.file("none.toml") + ": the file cannot be read");
}

}  // namespace
}  // namespace zorvik::config
