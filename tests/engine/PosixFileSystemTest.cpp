// Files of the data folder: plain names only, durable replaces, and what a crash in the middle
// of a save leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "tests/engine/TempFolder.hpp"

namespace engine {
namespace {

// Runs the file system against a real temporary folder, which the tests also inspect and fill
// directly, past the class under test. Plain operations, refused file kinds and refused names come
// first. The later tests put StoredSettings on top and break off a save after a chosen WriteStep,
// then load the folder with an ordinary file system, as the next start would. The fixture is the
// base of both parameterized suites, so each test gets its own empty folder.
class PosixFileSystemTest : public ::testing::Test {
protected:
    // Declared before files, which is built from its path and destroyed before it.
    testing_support::TempFolder folder;
    PosixFileSystem files{folder.path()};
};

TEST_F(PosixFileSystemTest, WritesReadsReplacesAndRemovesByName) {
    EXPECT_FALSE(files.exists("KOD.txt"));
    EXPECT_EQ(files.read("KOD.txt"), std::nullopt);
    ASSERT_TRUE(files.writeAtomic("KOD.txt", "8000\n"));
    EXPECT_TRUE(files.exists("KOD.txt"));
    // The explicit length keeps the zero byte and what follows; a plain literal would end at
    // "bin".
    ASSERT_TRUE(files.writeAtomic("KOD.txt", std::string("bin\0ary", 7)));
    EXPECT_EQ(files.read("KOD.txt"), std::string("bin\0ary", 7));
    // A replace leaves neither a temporary file nor a copy of the old content under another name.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KOD.txt"});
    EXPECT_TRUE(files.remove("KOD.txt"));
    EXPECT_FALSE(files.remove("KOD.txt"));
    EXPECT_TRUE(folder.names().empty());
}

// A FIFO, a folder or a device under a game file's name is refused at once, never waited on.
TEST_F(PosixFileSystemTest, OnlyRegularFilesAreRead) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a read without the
    // check could hang here.
    ASSERT_EQ(::mkfifo(folder.file("zorvik.toml").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("settings.json"));
    // The link is followed to its target, an endless device: reading it to the end would never
    // finish.
    std::filesystem::create_symlink("/dev/zero", folder.file("ZrzutEkranu1.png"));
    Log::Capture log;
    const struct {
        const char* name;
        const char* why;
    } cases[] = {{"zorvik.toml", "is not a regular file"},
                 {"settings.json", "is a folder, not a file"},
                 {"ZrzutEkranu1.png", "is not a regular file"}};
    for (const auto& c : cases) {
        EXPECT_EQ(files.read(c.name), std::nullopt) << c.name;
        EXPECT_TRUE(log.contains(LogLevel::Error, "Cannot read " + std::string(c.name) + ": it " + c.why)) << c.name;
    }
}

TEST_F(PosixFileSystemTest, KeepAsideRenamesWithoutDeletingAndNeverOverwritesAKeptFile) {
    folder.write("settings.json", "first");
    std::optional<std::string> first = files.keepAside("settings.json");
    folder.write("settings.json", "second");
    std::optional<std::string> second = files.keepAside("settings.json");
    // Both results are dereferenced below, so the test has to stop here if either rename failed.
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(files.exists("settings.json"));
    EXPECT_EQ(folder.read(*first), "first");
    EXPECT_EQ(folder.read(*second), "second");
    Log::setEcho(false);
    Log::Capture log;
    EXPECT_EQ(files.keepAside("missing.json"), std::nullopt);
    Log::setEcho(true);
    // A missing file yields no name and exactly one log line.
    EXPECT_EQ(log.lines().size(), 1u);
}

class RefusedNameTest : public PosixFileSystemTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedNameTest, NamesThatAreNotPlainAreRefusedWithAnError) {
    const std::string& name = GetParam();
    // Gives the bad names something to hit: "inner\0/x" cut at its zero byte, as a C path would
    // be, names this very file.
    folder.write("inner", "x");
    Log::setEcho(false);
    Log::Capture log;
    EXPECT_FALSE(files.writeAtomic(name, "x"));
    EXPECT_EQ(files.read(name), std::nullopt);
    EXPECT_FALSE(files.exists(name));
    EXPECT_FALSE(files.remove(name));
    EXPECT_EQ(files.keepAside(name), std::nullopt);
    Log::setEcho(true);
    // One line for each of the five calls above, so even exists reports a refused name instead of
    // just answering false.
    EXPECT_EQ(log.lines().size(), 5u);
    for (const LogLine& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"inner"});
    // "../outside" would have landed beside the folder, where names() does not look.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "outside"));
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values("", ".", "..", "../outside", "sub/inner", "/tmp/outside", "a\\b",
                                           std::string("inner\0/x", 8)));

// Dots alone do not make a name special: "..." and ".hidden" pass, while "." and ".." are among
// the refused names above.
TEST(PlainNameTest, OrdinaryGameFileNamesArePlain) {
    for (const char* name : {"ZrzutEkranu1.png", "PL.jezyk", "KOD.txt", ".hidden", "...", "a b"})
        EXPECT_TRUE(PosixFileSystem::isPlainName(name)) << name;
}

// Stops a save after one step, as a crash there would. After the first step the new content is
// not on the device yet, so the temporary file is cut short, the way a crash can leave it.
class CrashingFileSystem : public PosixFileSystem {
public:
    CrashingFileSystem(std::string dir, WriteStep crashAfter)
        : PosixFileSystem(std::move(dir)), crashAfter_(crashAfter) {}

protected:
    // Returning false ends the save at this step, which the caller sees as a failed save; true
    // lets it go on.
    bool afterStep(WriteStep step, const std::string& tempPath) override {
        if (step != crashAfter_) return true;
        // Cut only at this step: after TempSynced the content counts as stored, and after Renamed
        // nothing is left under tempPath to resize.
        if (step == WriteStep::TempWritten)
            std::filesystem::resize_file(tempPath, std::filesystem::file_size(tempPath) / 2);
        return false;
    }

private:
    WriteStep crashAfter_;
};

struct CrashCase {
    const char* name;
    WriteStep step;
    // True only once the rename has happened, since that is the moment the store's name changes
    // from the old content to the new.
    bool newStoreExpected;
};

class InterruptedSaveTest : public PosixFileSystemTest, public ::testing::WithParamInterface<CrashCase> {};

// Saves 100 and 5, breaks off a save of 250 and 20, then loads again. Both values are checked, so
// a mix of old and new would fail as well as a torn file.
TEST_P(InterruptedSaveTest, LeavesTheCompleteOldOrNewStoreAndTheNextLoadReadsIt) {
    {
        StoredSettings old(files, "settings.json");
        old.setString("Pieniadze", "100");
        old.setInt("CzasTrwania", 5);
        ASSERT_TRUE(old.save());
    }
    {
        CrashingFileSystem crashing(folder.path(), GetParam().step);
        StoredSettings changed(crashing, "settings.json");
        changed.setString("Pieniadze", "250");
        changed.setInt("CzasTrwania", 20);
        Log::setEcho(false);
        // The save reports failure even when the rename has already happened, so false does not
        // mean that the old store is still in place.
        EXPECT_FALSE(changed.save());
        Log::setEcho(true);
    }

    // Capturing starts after the interrupted save, so that only the lines of the next load count.
    Log::Capture log;
    StoredSettings next(files, "settings.json");
    EXPECT_TRUE(log.lines().empty()) << "the next load found a torn store";
    const bool isNew = GetParam().newStoreExpected;
    EXPECT_EQ(next.getString("Pieniadze"), isNew ? "250" : "100");
    EXPECT_EQ(next.getInt("CzasTrwania"), isNew ? 20 : 5);

    // A crash leaves at most the temporary file, which the next save writes over; beside the
    // store stays only the copy of the store that save replaced.
    next.setString("Pieniadze", "300");
    ASSERT_TRUE(next.save());
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"settings.json", "settings.json.previous"}));
    EXPECT_EQ(StoredSettings(files, "settings.json").getString("Pieniadze"), "300");
    // The copy holds whatever the last save replaced: 100 if the crash came before the rename, 250
    // if it came after.
    EXPECT_EQ(StoredSettings(files, "settings.json.previous").getString("Pieniadze"), isNew ? "250" : "100");
}

// The last argument names each run after its CrashCase, so those names must be unique and made of
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Steps, InterruptedSaveTest,
                         ::testing::Values(CrashCase{"WrittenNotSynced", WriteStep::TempWritten, false},
                                           CrashCase{"SyncedNotRenamed", WriteStep::TempSynced, false},
                                           CrashCase{"RenamedFolderNotSynced", WriteStep::Renamed, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
