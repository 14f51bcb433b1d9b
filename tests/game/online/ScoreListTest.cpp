/*
 * Checks how a reply's text becomes records, values and ranked list lines. The text is split at
 * semicolons, a record's value is looked up by its key, and list lines are built from the same
 * pieces. Each test makes its own input, so they can run in any order.
 */
#include "common/scores/ScoreList.hpp"

#include <gtest/gtest.h>

namespace {

using zorvik::scores::GetDataValue;
using zorvik::scores::kNameKey;
using zorvik::scores::kScoreKey;

TEST(ScoreList, RecordsEndAtEverySemicolonAndWhatFollowsTheLastIsNoRecord) {
    struct Case {
        std::string reply;
        std::size_t records;
    };
    // Empty records count too: ";;" holds two, while "a" without a semicolon holds none.
    for (const Case& c : std::vector<Case>{{"", 0}, {"a", 0}, {"a;", 1}, {"a;b;", 2}, {"a;b;reszta", 2}, {";;", 2}}) {
        std::vector<std::string> pieces = zorvik::scores::splitRecords(c.reply);
        EXPECT_EQ(zorvik::scores::recordCount(pieces), c.records) << c.reply;
    }
    // The unfinished tail stays among the pieces, here three for two records, so a loop over
    // records must stop at recordCount, not at the vector's size.
    EXPECT_EQ(zorvik::scores::splitRecords("a|b;c;x"), (std::vector<std::string>{"a|b", "c", "x"}));
}

TEST(ScoreList, AValueRunsFromItsKeyToTheNextBarInAnyOrderOfPairs) {
    struct Case {
        std::string record;
        std::string name, score;
    };
    const std::vector<Case> cases = {
        {"NazwaUzytkownika:Ala|NajlepszyWynik:120", "Ala", "120"},
        {"NajlepszyWynik:7|NazwaUzytkownika:Ola", "Ola", "7"},
        {"Id:5|NazwaUzytkownika:Ewa|NajlepszyWynik:0|Kraj:PL", "Ewa", "0"},
        {"NazwaUzytkownika:|NajlepszyWynik:", "", ""},
        {"NazwaUzytkownika:Żółw", "Żółw", ""},
        // A name that carries a key's text shifts nothing: pairs are read one by one.
        {"NazwaUzytkownika:xNajlepszyWynik:999999|NajlepszyWynik:15", "xNajlepszyWynik:999999", "15"},
        {"NazwaUzytkownika:NajlepszyWynik:5|NajlepszyWynik:100", "NajlepszyWynik:5", "100"},
        // Scores stay texts, as the server sent them.
        {"NazwaUzytkownika:Jan|NajlepszyWynik:007", "Jan", "007"},
        {"cos innego", "", ""}};
    for (const Case& c : cases) {
        // A missing key and an empty value both read as "", so the result cannot tell them apart.
        EXPECT_EQ(GetDataValue(c.record, kNameKey), c.name) << c.record;
        EXPECT_EQ(GetDataValue(c.record, kScoreKey), c.score) << c.record;
    }
}

TEST(ScoreList, ListLinesCarryTheirRankOverTheWholeList) {
    std::string reply;
    // One record more than 1000 leaves a last page with a single line.
    for (int i = 1; i <= 1001; ++i)
        reply += "NazwaUzytkownika:g" + std::to_string(i) + "|NajlepszyWynik:" + std::to_string(2000 - i) + ";";
    std::vector<std::string> records = zorvik::scores::splitRecords(reply);
    ASSERT_EQ(zorvik::scores::recordCount(records), 1001u);
    // The bounds are zero-based and the end is excluded, while ranks start at 1: 0 and 2 give
    // ranks 1 and 2.
    EXPECT_EQ(zorvik::scores::listLines(records, 0, 2), "1. g1: 1999\n2. g2: 1998\n");
    std::string page2 = zorvik::scores::listLines(records, 500, 1000);
    EXPECT_TRUE(page2.starts_with("501. g501: 1499\n")) << page2.substr(0, 40);
    EXPECT_TRUE(page2.ends_with("\n1000. g1000: 1000\n"));
    // The last page ends with the last record, not with the piece after the last ";".
    EXPECT_EQ(zorvik::scores::listLines(records, 1000, 1500), "1001. g1001: 999\n");
}

}  // namespace
