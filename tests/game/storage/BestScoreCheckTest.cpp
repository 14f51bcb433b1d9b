// The best score's check value and the check at menu creation.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/storage/BestScoreCheck.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

struct RoundingCase {
    int bestScore;
    float divisor;
    int expected;
};

TEST(CheckValueTest, RoundsHalvesToTheEvenNeighbour) {
    const RoundingCase cases[] = {
        {0, 7.0f, 0},     {1, 2.0f, 0},    {3, 2.0f, 2},      {5, 2.0f, 2},     {7, 2.0f, 4},
        {-1, 2.0f, 0},    {-3, 2.0f, -2},  {-5, 2.0f, -2},    {7, 4.0f, 2},     {5, 4.0f, 1},
        {-7, 4.0f, -2},   {-5, 4.0f, -1},  {1, 3.0f, 0},      {2, 3.0f, 1},     {-2, 3.0f, -1},
        {100, 7.0f, 14},  {1234, 7.0f, 176},
        // The score becomes a float first: 2^24 + 1 is 2^24 as a float.
        {16777217, 1.0f, 16777216},
        // The quotient is a float: 16777215 / 2 = 8388607.5 exactly, a half, odd whole part.
        {16777215, 2.0f, 8388608},
        // A quotient beyond the int range saturates.
        {INT_MAX, 0.5f, INT_MAX},         {INT_MIN, 0.5f, INT_MIN},
    };
    for (const RoundingCase& c : cases)
        EXPECT_EQ(checkValue(c.bestScore, c.divisor), c.expected) << c.bestScore << " / " << c.divisor;
}

class BestScoreCheckTest : public ::testing::Test {
protected:
    static constexpr float kDivisor = 7.0f;
    enginetest::MemoryFiles files;
    engine::StoredSettings settings{files, "settings.json"};
};

TEST_F(BestScoreCheckTest, TheFirstMenuStartStoresTheCheckValueOfNoScore) {
    engine::Log::Capture log;
    runBestScoreCheck(settings, kDivisor);
    EXPECT_TRUE(settings.hasKey("Test"));
    EXPECT_EQ(settings.getInt("Test"), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BestScoreCheckTest, AMatchingCheckValueChangesNothing) {
    settings.setInt("NajlepszyWynik", 1234);
    settings.setInt("Test", checkValue(1234, kDivisor));
    settings.setString("Pieniadze", "500");
    engine::Log::Capture log;
    runBestScoreCheck(settings, kDivisor);
    EXPECT_EQ(settings.getString("Pieniadze"), "500");
    EXPECT_EQ(settings.getInt("NajlepszyWynik"), 1234);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BestScoreCheckTest, AnEditedBestScoreResetsAllDataAndWarns) {
    settings.setInt("NajlepszyWynik", 1234);
    settings.setInt("Test", checkValue(1234, kDivisor));
    settings.setString("Pieniadze", "500");
    settings.setString("Ocenione", "TAK");
    settings.setInt("NajlepszyWynik", 99999);
    engine::Log::setEcho(false);
    engine::Log::Capture log;
    runBestScoreCheck(settings, kDivisor);
    engine::Log::setEcho(true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Zmodyfikowałeś parametry gry!"));
    EXPECT_EQ(settings.keys(), (std::vector<std::string>{"Ocenione", "POWITANIE", "USER"}));
    EXPECT_EQ(settings.getString("Ocenione"), "TAK");

    // The next menu creation stores the check value of the now absent best score.
    runBestScoreCheck(settings, kDivisor);
    EXPECT_EQ(settings.getInt("Test"), 0);
}

TEST_F(BestScoreCheckTest, AScoreWhoseCheckValueIsUnchangedPasses) {
    // 700 and 703 both give 100 with the divisor 7: the check sees only the derived value.
    settings.setInt("NajlepszyWynik", 700);
    runBestScoreCheck(settings, kDivisor);
    settings.setInt("NajlepszyWynik", 703);
    runBestScoreCheck(settings, kDivisor);
    EXPECT_EQ(settings.getInt("NajlepszyWynik"), 703);
}

}  // namespace
}  // namespace zorvik
