// Building a score list within a bound in code points: the best records that fit, no gaps.
#include <gtest/gtest.h>

#include "common/scores/ScoreList.hpp"

namespace zorvik::scores {
namespace {

TEST(ScoreListTest, RecordsAreInTheGamesFormat) {
    ScoreListBuilder list(1000);
    EXPECT_TRUE(list.add("Ala", 250000));
    EXPECT_TRUE(list.add("Żółw", 0));
    EXPECT_EQ(list.text(), "NazwaUzytkownika:Ala|NajlepszyWynik:250000;NazwaUzytkownika:Żółw|NajlepszyWynik:0;");
    EXPECT_EQ(list.records(), 2u);
    EXPECT_EQ(list.codePoints(), 43u + 39u);
}

TEST(ScoreListTest, StopsAtTheFirstRecordThatDoesNotFitEvenIfALaterOneWould) {
    // "NazwaUzytkownika:" + name + "|NajlepszyWynik:" + score + ";" is 34 + name + score.
    ScoreListBuilder list(2 * 37 + 1);
    EXPECT_TRUE(list.add("ab", 1));
    EXPECT_TRUE(list.add("cd", 2));
    EXPECT_FALSE(list.add("efgh", 3)) << "39 code points do not fit in the 1 left";
    EXPECT_FALSE(list.add("", 4)) << "a shorter record after a missing one would give it a wrong rank";
    EXPECT_EQ(list.records(), 2u);
    EXPECT_EQ(list.codePoints(), 74u);
}

TEST(ScoreListTest, ARecordThatFillsTheBoundExactlyFits) {
    ScoreListBuilder list(37);
    EXPECT_TRUE(list.add("żż", 7));
    EXPECT_EQ(list.codePoints(), 37u);
    EXPECT_GT(list.text().size(), 37u);
}

}  // namespace
}  // namespace zorvik::scores
