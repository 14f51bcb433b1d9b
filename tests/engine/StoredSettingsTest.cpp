// The persistent store: absent values, kinds, the file's shape, and what happens to a file that
// cannot be read.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "tests/engine/TempFolder.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Drives a store over a real folder and reads the results back in three ways: through the same
// object, through a second object built on the same file, and as raw text from the folder. The
// fixture gives each test its own folder and file system, so a test only meets files it caused
// itself. Building the store is what loads the file, so a test that needs an old or damaged file
// writes it first. Where a complaint is expected, the log echo is switched off and a capture
// started before the store is built, because the line is logged during loading.
constexpr const char* kFile = "settings.json";

class StoredSettingsTest : public ::testing::Test {
protected:
    // Declared before files, which is built from its path. Members are destroyed in reverse order,
    // so the folder outlives the file system that works in it.
    testing_support::TempFolder folder;
    PosixFileSystem files{folder.path()};
};

TEST_F(StoredSettingsTest, AbsentKeysReadAsZeroAndEmptyText) {
    StoredSettings settings(files, kFile);
    EXPECT_FALSE(settings.hasKey("Pieniadze"));
    EXPECT_EQ(settings.getInt("Pieniadze"), 0);
    EXPECT_EQ(settings.getString("Pieniadze"), "");
    EXPECT_TRUE(settings.keys().empty());
}

TEST_F(StoredSettingsTest, WritesAreSeenAtOnceAndKeysAreCaseSensitive) {
    StoredSettings settings(files, kFile);
    settings.setInt("CzasTrwania", 10);
    settings.setString("wczytaj", "T");
    EXPECT_EQ(settings.getInt("CzasTrwania"), 10);
    EXPECT_EQ(settings.getString("wczytaj"), "T");
    EXPECT_FALSE(settings.hasKey("Wczytaj"));
}

TEST_F(StoredSettingsTest, AKeyReadWithTheOtherKindGivesTheAbsentValue) {
    StoredSettings settings(files, kFile);
    settings.setInt("WybranyJezyk", 3);
    settings.setString("Pieniadze", "120");
    // The key exists but holds an int, so reading it as text gives the same "" as an absent key.
    // Nothing is converted: the text "120" does not read as 120 either.
    EXPECT_EQ(settings.getString("WybranyJezyk"), "");
    EXPECT_EQ(settings.getInt("Pieniadze"), 0);
    // A write replaces the kind as well.
    settings.setString("WybranyJezyk", "PL");
    EXPECT_EQ(settings.getInt("WybranyJezyk"), 0);
    EXPECT_EQ(settings.getString("WybranyJezyk"), "PL");
}

TEST_F(StoredSettingsTest, DeleteKeyAndDeleteAll) {
    StoredSettings settings(files, kFile);
    settings.setInt("A", 1);
    settings.setString("B", "x");
    settings.deleteKey("A");
    // Deleting a key that was never set must leave the other entries alone, so B is still there
    // afterwards.
    settings.deleteKey("Missing");
    EXPECT_FALSE(settings.hasKey("A"));
    EXPECT_TRUE(settings.hasKey("B"));
    settings.deleteAll();
    EXPECT_TRUE(settings.keys().empty());
}

TEST_F(StoredSettingsTest, SavedValuesComeBackInTheNextRun) {
    {
        // The inner scope ends this store before the next one is built, so what the second one
        // holds can only have come from the file.
        StoredSettings settings(files, kFile);
        // Both ends of the int range must pass the range check on loading, the one that turns away
        // 3000000000 in the cases further down.
        settings.setInt("Max", INT_MAX);
        settings.setInt("Min", INT_MIN);
        // Sixteen digits do not fit a 32-bit int, so a number this big has to be kept as text.
        settings.setString("Pieniadze", "1000000000000000");
        settings.setString("POWITANIE", "");
        settings.setString("Ostrzezenie", "Zmodyfikowałeś parametry gry!");
        ASSERT_TRUE(settings.save());
    }
    StoredSettings again(files, kFile);
    EXPECT_EQ(again.getInt("Max"), INT_MAX);
    EXPECT_EQ(again.getInt("Min"), INT_MIN);
    EXPECT_EQ(again.getString("Pieniadze"), "1000000000000000");
    // An absent key also reads as "", so only hasKey can show that the empty text was really
    // saved.
    EXPECT_TRUE(again.hasKey("POWITANIE"));
    EXPECT_EQ(again.getString("Ostrzezenie"), "Zmodyfikowałeś parametry gry!");
    // The keys come back sorted by byte value, not in the order written. Capitals sort before
    // small letters, so "POWITANIE" precedes "Pieniadze": 'O' is 79 and 'i' is 105.
    EXPECT_EQ(again.keys(), (std::vector<std::string>{"Max", "Min", "Ostrzezenie", "POWITANIE", "Pieniadze"}));
}

TEST_F(StoredSettingsTest, TheFileAndTheDumpShareOneShape) {
    StoredSettings settings(files, kFile);
    settings.setInt("CzasTrwania", 10);
    settings.setString("JoyStick", "OFF");
    const json expected = json::parse(R"({"CzasTrwania": {"kind": "int", "value": 10},
                                          "JoyStick": {"kind": "str", "value": "OFF"}})");
    EXPECT_EQ(settings.toJson(), expected);
    ASSERT_TRUE(settings.save());
    // Parsed values are compared, not text, so spacing and member order in the file are free while
    // keys, kinds and values are not.
    EXPECT_EQ(json::parse(folder.read(kFile)), expected);
}

TEST_F(StoredSettingsTest, KeysThisBuildDoesNotKnowSurviveASave) {
    folder.write(kFile, R"({"OldKey": {"kind": "str", "value": "z dawnej wersji"}})");
    StoredSettings settings(files, kFile);
    // Another key is changed before the save, to show that saving writes everything that was
    // loaded and not just what this run has set.
    settings.setInt("CzasTrwania", 5);
    ASSERT_TRUE(settings.save());
    StoredSettings again(files, kFile);
    EXPECT_EQ(again.getString("OldKey"), "z dawnej wersji");
    EXPECT_EQ(again.getInt("CzasTrwania"), 5);
}

// One damaged file. The first field becomes part of the test's name; the second is the exact text
// put on disk, which must be found unchanged in the file kept aside.
struct UnreadableCase {
    const char* what;
    std::string content;
};

class UnreadableStoreTest : public StoredSettingsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoreTest, IsKeptAsideAndLoggedAndTheStoreStartsEmpty) {
    folder.write(kFile, GetParam().content);
    Log::setEcho(false);
    Log::Capture log;
    StoredSettings settings(files, kFile);
    Log::setEcho(true);

    EXPECT_TRUE(settings.keys().empty());
    const std::vector<std::string> names = folder.names();
    // One file and no more: the unreadable one was moved away from its old name, not copied, and
    // no new settings.json exists before the save below.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("settings.json.corrupt-")) << names[0];
    EXPECT_EQ(folder.read(names[0]), GetParam().content);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(names[0]), std::string::npos) << log.lines()[0].text;

    // The store must be fully usable after the failure: a save makes a fresh settings.json, and
    // the file kept aside stays as it was.
    settings.setInt("CzasTrwania", 10);
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(StoredSettings(files, kFile).getInt("CzasTrwania"), 10);
    EXPECT_EQ(folder.read(names[0]), GetParam().content);
}

// The cases run from text that is no JSON, through JSON of the wrong shape, to entries with a
// wrong kind, value or member. 3000000000 is above the int limit of 2147483647, and the byte 0xFF
// never occurs in UTF-8. Where the content is an object, A is its only entry, so leaving it out
// also leaves the store empty.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(UnreadableCase{"empty", ""}, UnreadableCase{"not JSON", "{\"A\": {\"kind\": \"int\", \"va"},
                      UnreadableCase{"a list", "[1, 2]"}, UnreadableCase{"bare value", R"({"A": 5})"},
                      UnreadableCase{"unknown kind", R"({"A": {"kind": "float", "value": 1.5}})"},
                      UnreadableCase{"text as int", R"({"A": {"kind": "int", "value": "5"}})"},
                      UnreadableCase{"int beyond 32 bits", R"({"A": {"kind": "int", "value": 3000000000}})"},
                      UnreadableCase{"extra member", R"({"A": {"kind": "str", "value": "x", "y": 1}})"},
                      UnreadableCase{"broken UTF-8", "{\"A\": {\"kind\": \"str\", \"value\": \"\xff\"}}"}),
    [](const auto& info) {
        // gtest does not accept spaces or hyphens in a test name, so "int beyond 32 bits" becomes
        // "int_beyond_32_bits". Two cases must not end up with the same name.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Given a store file in which one entry cannot be read (an int written as 1.5), when it loads,
// then the other entries are there, the file is kept aside as it was, and the log names the entry.
TEST_F(StoredSettingsTest, OneBadEntryIsLeftOutAndTheRestLoads) {
    const std::string content = R"({"Pieniadze": {"kind": "str", "value": "1200"},
                                    "CzasTrwania": {"kind": "int", "value": 1.5},
                                    "Wykrywanie": {"kind": "int", "value": 2}})";
    folder.write(kFile, content);
    Log::setEcho(false);
    Log::Capture log;
    StoredSettings settings(files, kFile);
    Log::setEcho(true);

    EXPECT_EQ(settings.keys(), (std::vector<std::string>{"Pieniadze", "Wykrywanie"}));
    EXPECT_EQ(settings.getString("Pieniadze"), "1200");
    EXPECT_EQ(settings.getInt("Wykrywanie"), 2);
    // The folder holds a rewritten settings.json beside the kept file here, so the names are
    // filtered by prefix instead of expecting a single file.
    std::vector<std::string> kept;
    for (const std::string& name : folder.names())
        if (name.starts_with("settings.json.corrupt-")) kept.push_back(name);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(folder.read(kept[0]), content);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("\"CzasTrwania\""), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(kept[0]), std::string::npos) << log.lines()[0].text;
    // What was read is on disk again at once, should the game stop before its next save.
    StoredSettings next(files, kFile);
    EXPECT_EQ(next.keys(), (std::vector<std::string>{"Pieniadze", "Wykrywanie"}));
}

// Given two saves, when the file the second one wrote cannot be read any more, then the store
// goes on from the copy the second save kept of the first, and logs it.
TEST_F(StoredSettingsTest, EverySaveKeepsThePreviousGoodFileToFallBackOn) {
    {
        StoredSettings settings(files, kFile);
        settings.setString("Pieniadze", "500");
        ASSERT_TRUE(settings.save());
        settings.setString("Pieniadze", "700");
        ASSERT_TRUE(settings.save());
    }
    // With the main file intact the newer 700 must win; the older copy may only count once the
    // main file fails to load.
    EXPECT_EQ(StoredSettings(files, kFile).getString("Pieniadze"), "700");
    folder.write(kFile, "{\"Pieniadze\": {\"kind\": \"str\", \"va");
    Log::setEcho(false);
    Log::Capture log;
    StoredSettings settings(files, kFile);
    Log::setEcho(true);

    EXPECT_EQ(settings.getString("Pieniadze"), "500");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("settings.json.previous"), std::string::npos) << log.lines()[0].text;
    // Another store built after the recovery must give 500 as well, so falling back also works for
    // later runs.
    EXPECT_EQ(StoredSettings(files, kFile).getString("Pieniadze"), "500");
}

TEST_F(StoredSettingsTest, NoFileIsAnEmptyStoreWithoutComplaint) {
    Log::Capture log;
    StoredSettings settings(files, kFile);
    EXPECT_TRUE(settings.keys().empty());
    EXPECT_TRUE(log.lines().empty());
    // Loading with nothing on disk must not create a file either.
    EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace engine
