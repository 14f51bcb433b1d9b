// The operator's commands, on both stores.
#include <sstream>

#include "server/cli/AdminCommand.hpp"
#include "server/store/SqliteConnection.hpp"
#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

// Runs every case once for each storage backend, starting from two named players and one device
// that has a score but no name.
class AdminTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // The lower score is registered first, so a list in order of registration would differ
        // from one in order of rank.
        ASSERT_EQ(store.registerName("dev-a", "Ala", 30), Registration::Registered);
        ASSERT_EQ(store.registerName("dev-b", "Bob", 50), Registration::Registered);
        // This is the highest score of the three, yet its device has no name. It must neither
        // appear in the list nor push Bob down from rank 1.
        store.raiseScore("dev-c", 70);
    }
    int admin(const std::vector<std::string>& command) {
        out.str("");
        err.str("");
        return runAdmin(store, command, out, err);
    }
    TestStore test{GetParam()};
    // A reference into test, which therefore has to be declared first, as members are initialised
    // in order of declaration.
    PlayerStore& store = *test.store;
    std::ostringstream out, err;
};

TEST_P(AdminTest, ListShowsRegisteredPlayersBestFirstWithTheirDevices) {
    EXPECT_EQ(admin({"list"}), 0);
    EXPECT_EQ(out.str(), "1\tBob\t50\tdev-b\n2\tAla\t30\tdev-a\n");
}

TEST_P(AdminTest, RenameFollowsTheNameRulesAndKeepsNamesUnique) {
    struct Case {
        std::vector<std::string> command;
        int status;
        const char* says;
    };
    // The failing cases come first and must leave the names untouched, because the last one still
    // needs to find Ala. "x" is one character short of the lower limit, and a missing argument
    // gives status 2 where a refused name gives 1.
    for (const Case& c : {Case{{"rename", "Ala", "Bob"}, 1, "taken"}, Case{{"rename", "Cyd", "Dan"}, 1, "no player"},
                          Case{{"rename", "Ala", "x"}, 1, "2 to 20"}, Case{{"rename", "Ala", "a;b"}, 1, "contain"},
                          Case{{"rename", "Ala"}, 2, "unknown command"}, Case{{"rename", "Ala", "Alicja"}, 0, "renamed"}}) {
        EXPECT_EQ(admin(c.command), c.status) << c.command.back();
        EXPECT_NE((out.str() + err.str()).find(c.says), std::string::npos) << out.str() << err.str();
    }
    EXPECT_EQ(store.nameOf("dev-a"), "Alicja");
    EXPECT_TRUE(store.isTaken("Alicja"));
    EXPECT_FALSE(store.isTaken("Ala"));
}

TEST_P(AdminTest, RemoveFreesTheNameAndTheDevice) {
    EXPECT_EQ(admin({"remove", "Nikt"}), 1);
    EXPECT_EQ(admin({"remove", "Bob"}), 0);
    EXPECT_FALSE(store.isTaken("Bob"));
    EXPECT_EQ(store.nameOf("dev-b"), "");
    // This succeeds only if both were released: a name still held would be taken, and a device
    // still holding one would be answered with DeviceHasName.
    EXPECT_EQ(store.registerName("dev-b", "Bob", 0), Registration::Registered);
}

TEST_P(AdminTest, TheAdvertChanceIsAWholeNumberFrom0To999) {
    // The whole argument must be a number, so "5x" is refused although it starts with one, and
    // 1000 is the first value above the range.
    for (const char* bad : {"1000", "-1", "abc", "", "5x"}) EXPECT_EQ(admin({"set-advert-chance", bad}), 2) << bad;
    // 11 is the value a new store starts with, so none of the refused commands changed it.
    EXPECT_EQ(store.advertChance(), 11);
    EXPECT_EQ(admin({"set-advert-chance", "0"}), 0);
    EXPECT_EQ(store.advertChance(), 0);
    EXPECT_EQ(admin({"set-advert-chance", "999"}), 0);
    EXPECT_EQ(store.advertChance(), 999);
}

TEST_P(AdminTest, AnUnknownCommandIsAUsageError) {
    EXPECT_EQ(admin({"drop"}), 2);
    EXPECT_EQ(admin({}), 2);
    // Extra arguments after a known command are refused rather than ignored.
    EXPECT_EQ(admin({"list", "extra"}), 2);
}

TEST_P(AdminTest, ABanByNameOrDeviceKeepsThePlayerOutOfTheListsAndItsScoreStillUntilUnbanned) {
    // An unknown player gives 1, while a wrong kind of target, as in the next command, gives 2.
    EXPECT_EQ(admin({"ban", "name", "Nikt"}), 1);
    EXPECT_EQ(admin({"ban", "nick", "Bob"}), 2);
    EXPECT_EQ(admin({"ban", "name", "Bob"}), 0);
    EXPECT_FALSE(store.find("Bob")) << "banned names are not ranked";
    // Ala moves up from rank 2, so a banned player leaves no gap in the ranking.
    EXPECT_EQ(store.find("Ala")->rank, 1);
    // Sent while Bob is banned. The score must still be 50 in the list and after the ban is
    // lifted.
    store.raiseScore("dev-b", 900);
    EXPECT_TRUE(store.isTaken("Bob")) << "a banned name stays taken";
    EXPECT_EQ(admin({"list"}), 0);
    EXPECT_NE(out.str().find("\tBob\t50\tdev-b\tbanned\n"), std::string::npos) << out.str();
    EXPECT_EQ(admin({"unban", "name", "Bob"}), 0);
    EXPECT_EQ(store.find("Bob")->score, 50) << "its update while banned was not kept";
    // A device never seen can be banned before it registers.
    EXPECT_EQ(admin({"ban", "device", "dev-z"}), 0);
    // A banned device gets the same answer as one that already has a name, and the name it asked
    // for stays free.
    EXPECT_EQ(store.registerName("dev-z", "Zenon", 10), Registration::DeviceHasName);
    EXPECT_FALSE(store.isTaken("Zenon"));
    EXPECT_EQ(admin({"unban", "device", "dev-z"}), 0);
    EXPECT_EQ(store.registerName("dev-z", "Zenon", 10), Registration::Registered);
    EXPECT_EQ(admin({"unban", "device", "dev-never"}), 1);
}

TEST_P(AdminTest, ResetScoreSetsTheBestScoreToZero) {
    EXPECT_EQ(admin({"reset-score", "Nikt"}), 1);
    EXPECT_EQ(admin({"reset-score", "Bob"}), 0);
    EXPECT_EQ(store.find("Bob")->score, 0);
    // Bob drops from 50 to 0 but keeps his name and a place in the ranking, so Ala with 30 now
    // comes first.
    EXPECT_EQ(store.find("Ala")->rank, 1);
}

TEST_P(AdminTest, BackupCopiesTheSqliteDatabaseAndSendsPostgresToPgDump) {
    const std::string copy = test.folder.file("copy.sqlite3");
    if (GetParam() == Backend::Postgres) {
        EXPECT_EQ(admin({"backup", copy}), 1);
        EXPECT_NE(err.str().find("pg_dump"), std::string::npos) << err.str();
        return;
    }
    ASSERT_EQ(admin({"backup", copy}), 0) << err.str();
    EXPECT_EQ(admin({"backup", copy}), 1) << "an existing file is not overwritten";
    // The copy is opened as a database of its own, so the names are read from the new file and not
    // from the store it was made from.
    SqliteConnection copied(copy, std::make_shared<FairTurns>(1));
    std::vector<std::string> names;
    static_cast<Connection&>(copied).run("SELECT name FROM players WHERE name IS NOT NULL ORDER BY name", {},
                                         [&](const Row& row) {
                                             names.emplace_back(row.text(0).value_or(""));
                                             return true;
                                         });
    EXPECT_EQ(names, (std::vector<std::string>{"Ala", "Bob"}));
}

TEST(AdminAudit, EachCommandLeavesALineWithTheOperatorTheCommandAndItsStatus) {
    const std::string line = auditLine("ola", {"ban", "name", "Bob"}, 0);
    EXPECT_TRUE(line.ends_with(" zorvik-scores audit: ola ran admin ban name Bob: exit 0\n")) << line;
    // A date such as 2024-01-31 fills positions 0 to 9, which puts the T before the time at
    // position 10.
    EXPECT_EQ(line.find('T'), 10u) << "it starts with the time";
}

// The TEST_P cases above run only once parameters are supplied for them. The audit test is a plain
// TEST and needs no store.
ZORVIK_ON_BOTH_BACKENDS(AdminTest);

}  // namespace
}  // namespace zorvik::scores::testing
