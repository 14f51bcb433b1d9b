// A data folder kept in a browser's storage: a write counts as kept only once a sync after it has
// ended well, a refused sync makes the save fail until a later one keeps it, and a page without
// storage is told so from the start and plays on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/support/PageSyncs.hpp"

namespace engine {
namespace {

using testing_support::PageSyncs;

constexpr const char* kFile = "settings.json";
constexpr const char* kRefusedLine = "Stored settings could not be saved to settings.json: the storage did not keep them";

// One step of the page's syncs: a sync asked for, or the sync covering tickets up to `through`
// ending; the durability of tickets 0..3 after it.
struct SyncStep {
    bool ask;
    WriteTicket through;
    bool kept;
    std::vector<Durability> then;
};

TEST(StorageSyncs, ATicketIsKeptOnlyOnceASyncCoveringItEndsWell) {
    using enum Durability;
    const struct {
        const char* name;
        bool reachable;
        std::vector<SyncStep> steps;
    } cases[] = {
        {"a good sync keeps what it covered, not what was asked for after it started",
         true,
         {{true, 0, false, {Kept, Pending, Pending, Pending}},
          {true, 0, false, {Kept, Pending, Pending, Pending}},
          {false, 1, true, {Kept, Kept, Pending, Pending}},
          {false, 2, true, {Kept, Kept, Kept, Pending}}}},
        {"a failed sync loses its tickets until a later good one keeps them",
         true,
         {{true, 0, false, {Kept, Pending, Pending, Pending}},
          {false, 1, false, {Kept, Lost, Pending, Pending}},
          {true, 0, false, {Kept, Lost, Pending, Pending}},
          {true, 0, false, {Kept, Lost, Pending, Pending}},
          {false, 2, false, {Kept, Lost, Lost, Pending}},
          {false, 3, true, {Kept, Kept, Kept, Kept}}}},
        {"a kept ticket stays kept when a later sync fails",
         true,
         {{true, 0, false, {Kept, Pending, Pending, Pending}},
          {false, 1, true, {Kept, Kept, Pending, Pending}},
          {true, 0, false, {Kept, Kept, Pending, Pending}},
          {false, 2, false, {Kept, Kept, Lost, Pending}}}},
        {"a storage unreachable at the start has not kept the folder's first state",
         false,
         {{true, 0, false, {Lost, Pending, Pending, Pending}},
          {false, 1, true, {Kept, Kept, Pending, Pending}}}},
        {"no sync covers a ticket not given out yet",
         true,
         {{true, 0, false, {Kept, Pending, Pending, Pending}},
          {false, 3, true, {Kept, Kept, Pending, Pending}},
          {true, 0, false, {Kept, Kept, Pending, Pending}}}},
    };
    for (const auto& c : cases) {
        PageSyncs syncs(c.reachable);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const SyncStep& step = c.steps[i];
            if (step.ask)
                syncs.request();
            else
                syncs.ended(step.through, step.kept);
            for (WriteTicket t = 0; t < WriteTicket(step.then.size()); ++t)
                EXPECT_EQ(syncs.durability(t), step.then[std::size_t(t)])
                    << c.name << ", step " << i << ", ticket " << t;
        }
    }
}

TEST(StorageSyncs, WithoutStorageEveryTicketIsLostAtOnce) {
    PageSyncs syncs(false, false);
    EXPECT_EQ(syncs.durability(0), Durability::Lost);
    const WriteTicket ticket = syncs.request();
    EXPECT_EQ(syncs.durability(ticket), Durability::Lost);
    EXPECT_TRUE(syncs.asked.empty());
}

class KeptElsewhereTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    PageSyncs syncs;
    PosixFileSystem files{folder.path(), &syncs};
};

// Every change of the folder asks for a sync, and its ticket tells how that one went.
TEST_F(KeptElsewhereTest, EveryChangeOfTheFolderAsksForASync) {
    EXPECT_EQ(files.writeTicket(), 0);
    EXPECT_EQ(files.durability(files.writeTicket()), Durability::Kept);
    ASSERT_TRUE(files.writeAtomic("a.txt", "1"));
    EXPECT_EQ(folder.read("a.txt"), "1") << "the folder has it at once";
    EXPECT_EQ(syncs.asked, (std::vector<WriteTicket>{1}));
    EXPECT_EQ(files.writeTicket(), 1);
    EXPECT_EQ(files.durability(1), Durability::Pending);
    ASSERT_TRUE(files.remove("a.txt"));
    folder.write("b.txt", "not ours");
    ASSERT_TRUE(files.keepAside("b.txt"));
    EXPECT_EQ(syncs.asked, (std::vector<WriteTicket>{1, 2, 3}));
    EXPECT_EQ(files.writeTicket(), 3);
    syncs.ended(2, true);
    EXPECT_EQ(files.durability(2), Durability::Kept);
    EXPECT_EQ(files.durability(3), Durability::Pending);
}

TEST_F(KeptElsewhereTest, ASaveIsPendingUntilItsSyncEndsWell) {
    StoredSettings settings(files, kFile);
    settings.setString("Pieniadze", "300");
    ASSERT_TRUE(settings.save());
    EXPECT_TRUE(settings.savePending());
    EXPECT_FALSE(settings.saveFailing());
    // A sync asked for before this save's does not settle it.
    settings.setString("Pieniadze", "400");
    ASSERT_TRUE(settings.save());
    syncs.ended(syncs.asked.front(), true);
    EXPECT_TRUE(settings.savePending());
    syncs.endAll(true);
    EXPECT_FALSE(settings.savePending());
    EXPECT_FALSE(settings.saveFailing());
    EXPECT_EQ(StoredSettings(files, kFile).getString("Pieniadze"), "400");
}

TEST_F(KeptElsewhereTest, ARefusedSyncFailsTheSaveUntilALaterSyncKeepsIt) {
    StoredSettings settings(files, kFile);
    settings.setString("Pieniadze", "300");
    ASSERT_TRUE(settings.save());
    Log::setEcho(false);
    Log::Capture log;
    syncs.endAll(false);
    EXPECT_TRUE(settings.saveFailing());
    EXPECT_FALSE(settings.savePending());
    // Tried again: still failing while that sync runs, and when it is refused too (told once).
    ASSERT_TRUE(settings.save());
    EXPECT_TRUE(settings.savePending());
    EXPECT_TRUE(settings.saveFailing());
    syncs.endAll(false);
    EXPECT_TRUE(settings.saveFailing());
    ASSERT_TRUE(settings.save());
    syncs.endAll(true);
    EXPECT_FALSE(settings.saveFailing());
    Log::setEcho(true);
    EXPECT_EQ(log.count(kRefusedLine), 1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Stored settings saved again to settings.json"));
}

// A write that fails in the folder itself outdates the save still on its way.
TEST_F(KeptElsewhereTest, AFailedWriteIsNotMadeGoodByAnEarlierSaveKeptLater) {
    StoredSettings settings(files, kFile);
    settings.setString("Pieniadze", "300");
    ASSERT_TRUE(settings.save());
    std::filesystem::create_directory(folder.file("settings.json.tmp"));
    settings.setString("Pieniadze", "500");
    Log::setEcho(false);
    EXPECT_FALSE(settings.save());
    Log::setEcho(true);
    syncs.endAll(true);
    EXPECT_TRUE(settings.saveFailing());
    EXPECT_FALSE(settings.savePending());
}

TEST(StoredSettingsWithoutStorage, AreToldFromTheStartAndPlayOn) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "storage unreadable at the start" : "no storage at all");
        testing_support::TempFolder folder;
        PageSyncs syncs(false, present);
        PosixFileSystem files(folder.path(), &syncs);
        Log::setEcho(false);
        Log::Capture log;
        StoredSettings settings(files, kFile);
        EXPECT_TRUE(settings.saveFailing()) << "before any save";
        settings.setString("Pieniadze", "300");
        EXPECT_TRUE(settings.save()) << "the folder in memory takes it";
        EXPECT_EQ(settings.getString("Pieniadze"), "300");
        EXPECT_TRUE(settings.saveFailing());
        syncs.endAll(true);
        Log::setEcho(true);
        // Storage that comes back keeps the save; none stays failing.
        EXPECT_EQ(settings.saveFailing(), !present);
        EXPECT_EQ(log.count(kRefusedLine), 1);
    }
}

// On a desktop the folder is on the device: a save is kept once it returns.
TEST(StoredSettingsOnTheDevice, AreNeverPending) {
    testing_support::TempFolder folder;
    PosixFileSystem files(folder.path());
    StoredSettings settings(files, kFile);
    settings.setString("Pieniadze", "300");
    ASSERT_TRUE(settings.save());
    EXPECT_FALSE(settings.savePending());
    EXPECT_FALSE(settings.saveFailing());
}

}  // namespace
}  // namespace engine
