// The score lists: the server builds them within a bound in code points (the best records that
// fit, no gaps), and the game reads them record by record, pair by pair.
#include <gtest/gtest.h>

#include "common/scores/ScoreList.hpp"

namespace zorvik::scores {
namespace {

// Checks both ends of the score texts: ScoreListBuilder appends records until one does not fit its
// bound, while splitRecords, GetDataValue and listLines take such a text apart again. The
// builder's tests pin its size arithmetic, those of the reading side use replies written out by
// hand, and the last test sends one text through both. Order carries meaning here: a rank is the
// record's index plus one, so a gap would shift the ranks after it.
TEST(ScoreListTest, RecordsAreInTheGamesFormat) {
    ScoreListBuilder list(1000);
    EXPECT_TRUE(list.add("Ala", 250000));
    EXPECT_TRUE(list.add("Żółw", 0));
    EXPECT_EQ(list.text(), "NazwaUzytkownika:Ala|NajlepszyWynik:250000;NazwaUzytkownika:Żółw|NajlepszyWynik:0;");
    EXPECT_EQ(list.records(), 2u);
    // Keys and marks take 34 code points of a record, so Ala gives 34 + 3 + 6 = 43 and Żółw 34 + 4
    // + 1 = 39, its seven bytes counting as four.
    EXPECT_EQ(list.codePoints(), 43u + 39u);
}

TEST(ScoreListTest, StopsAtTheFirstRecordThatDoesNotFitEvenIfALaterOneWould) {
    // "NazwaUzytkownika:" + name + "|NajlepszyWynik:" + score + ";" is 34 + name + score.
    ScoreListBuilder list(2 * 37 + 1);
    EXPECT_TRUE(list.add("ab", 1));
    EXPECT_TRUE(list.add("cd", 2));
    EXPECT_FALSE(list.add("efgh", 3)) << "39 code points do not fit in the 1 left";
    EXPECT_FALSE(list.add("", 4)) << "a shorter record after a missing one would give it a wrong rank";
    // A refused add leaves no partial record behind: both counts stay where "cd" left them, at 2 *
    // 37 = 74 of the 75 allowed.
    EXPECT_EQ(list.records(), 2u);
    EXPECT_EQ(list.codePoints(), 74u);
}

TEST(ScoreListTest, ARecordThatFillsTheBoundExactlyFits) {
    ScoreListBuilder list(37);
    EXPECT_TRUE(list.add("żż", 7));
    EXPECT_EQ(list.codePoints(), 37u);
    // The text is 39 bytes long, since each ż takes two; a bound measured in bytes would have
    // refused this record.
    EXPECT_GT(list.text().size(), 37u);
}

TEST(ScoreList, RecordsEndAtEverySemicolonAndWhatFollowsTheLastIsNoRecord) {
    struct Case {
        std::string reply;
        std::size_t records;
    };
    for (const Case& c : std::vector<Case>{{"", 0}, {"a", 0}, {"a;", 1}, {"a;b;", 2}, {"a;b;reszta", 2}, {";;", 2}}) {
        std::vector<std::string> pieces = splitRecords(c.reply);
        EXPECT_EQ(recordCount(pieces), c.records) << c.reply;
    }
    // The unfinished tail "x" stays in the vector, so its size can exceed the number of records;
    // loops over records have to stop at recordCount.
    EXPECT_EQ(splitRecords("a|b;c;x"), (std::vector<std::string>{"a|b", "c", "x"}));
}

// A missing key and an empty value both read as "", so a caller cannot tell them apart from the
// result.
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
        EXPECT_EQ(GetDataValue(c.record, kNameKey), c.name) << c.record;
        EXPECT_EQ(GetDataValue(c.record, kScoreKey), c.score) << c.record;
    }
}

TEST(ScoreList, ListLinesCarryTheirRankOverTheWholeList) {
    std::string reply;
    for (int i = 1; i <= 1001; ++i)
        reply += "NazwaUzytkownika:g" + std::to_string(i) + "|NajlepszyWynik:" + std::to_string(2000 - i) + ";";
    std::vector<std::string> records = splitRecords(reply);
    ASSERT_EQ(recordCount(records), 1001u);
    // The range is zero-based and half-open: indexes 0 and 1 are printed as ranks 1 and 2.
    EXPECT_EQ(listLines(records, 0, 2), "1. g1: 1999\n2. g2: 1998\n");
    std::string page2 = listLines(records, 500, 1000);
    EXPECT_TRUE(page2.starts_with("501. g501: 1499\n")) << page2.substr(0, 40);
    EXPECT_TRUE(page2.ends_with("\n1000. g1000: 1000\n"));
    // The last page ends with the last record, not with the piece after the last ";".
    EXPECT_EQ(listLines(records, 1000, 1500), "1001. g1001: 999\n");
}

TEST(ScoreListTest, WhatTheServerBuildsTheGameReadsBackInRankOrder) {
    ScoreListBuilder list(kBestTenLimit);
    const std::vector<std::pair<std::string, std::int32_t>> players = {
        {"Ala", 250000}, {"Żółw", 120}, {"a:b", 7}, {"NajlepszyWynik:5", 0}};
    // Stops the test on a refusal, because the loop below pairs records and players by index.
    for (const auto& [name, score] : players) ASSERT_TRUE(list.add(name, score));
    const std::vector<std::string> records = splitRecords(list.text());
    ASSERT_EQ(recordCount(records), players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The name "a:b" comes back whole: a value ends at a bar or at the end of the record, not
        // at a second colon.
        EXPECT_EQ(GetDataValue(records[i], kNameKey), players[i].first);
        EXPECT_EQ(GetDataValue(records[i], kScoreKey), std::to_string(players[i].second));
    }
    EXPECT_EQ(listLines(records, 0, 2), "1. Ala: 250000\n2. Żółw: 120\n");
}

}  // namespace
}  // namespace zorvik::scores
