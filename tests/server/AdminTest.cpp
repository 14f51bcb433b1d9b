// The operator's commands, on both stores.
#include <sstream>

#include "server/cli/AdminCommand.hpp"
#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

class AdminTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        ASSERT_EQ(store.registerName("dev-a", "Ala", 30), Registration::Registered);
        ASSERT_EQ(store.registerName("dev-b", "Bob", 50), Registration::Registered);
        store.raiseScore("dev-c", 70);
    }
    int admin(const std::vector<std::string>& command) {
        out.str("");
        err.str("");
        return runAdmin(store, command, out, err);
    }
    TestStore test{GetParam()};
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
    EXPECT_EQ(store.registerName("dev-b", "Bob", 0), Registration::Registered);
}

TEST_P(AdminTest, TheAdvertChanceIsAWholeNumberFrom0To999) {
    for (const char* bad : {"1000", "-1", "abc", "", "5x"}) EXPECT_EQ(admin({"set-advert-chance", bad}), 2) << bad;
    EXPECT_EQ(store.advertChance(), 11);
    EXPECT_EQ(admin({"set-advert-chance", "0"}), 0);
    EXPECT_EQ(store.advertChance(), 0);
    EXPECT_EQ(admin({"set-advert-chance", "999"}), 0);
    EXPECT_EQ(store.advertChance(), 999);
}

TEST_P(AdminTest, AnUnknownCommandIsAUsageError) {
    EXPECT_EQ(admin({"drop"}), 2);
    EXPECT_EQ(admin({}), 2);
    EXPECT_EQ(admin({"list", "extra"}), 2);
}

ZORVIK_ON_BOTH_BACKENDS(AdminTest);

}  // namespace
}  // namespace zorvik::scores::testing
