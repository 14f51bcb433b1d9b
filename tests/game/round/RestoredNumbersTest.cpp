// Numbers read back from a saved round that no save could have written (a hand-edited or damaged
// store) are refused with a warning instead of being cast: casting a float outside int's range,
// or a NaN, is undefined behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/round/SavedRound.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();

TEST(RestoredNumbers, OnlyFiniteInRangeNumbersAreTaken) {
    struct Case {
        float value;
        std::optional<int> whole;
        std::optional<float> time;
    };
    const Case cases[] = {
        {125.5f, 125, 125.5f},
        {0, 0, 0.0f},
        {-3, -3, 0.0f},
        {-0.04f, 0, 0.0f},
        {kLongestRoundSeconds, 1200, kLongestRoundSeconds},
        {1e30f, std::nullopt, std::nullopt},
        {-1e30f, std::nullopt, 0.0f},
        {-kInf, std::nullopt, std::nullopt},
        {3e9f, std::nullopt, std::nullopt},
        {kNaN, std::nullopt, std::nullopt},
        {kInf, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        engine::Log::Capture log;
        EXPECT_EQ(restoredWhole(c.value, "points"), c.whole) << c.value;
        EXPECT_EQ(restoredTime(c.value), c.time) << c.value;
        const int warnings = int(!c.whole) + int(!c.time);
        EXPECT_EQ(int(log.lines().size()), warnings) << c.value;
    }
}

TEST(RestoredNumbers, APoseWithANumberThatIsNotFiniteLeavesTheDetectorWhereItIs) {
    auto detector = std::make_shared<engine::GameObject>("Zorvik STEROWANIE");
    auto head = std::make_shared<engine::GameObject>("Zorvik");
    detector->transform().setPosition({1, 2, 3});
    engine::Log::Capture log;
    restoreRoundPoses({5, 6, kNaN, 8, 0, 1}, detector->transform(), head->transform());
    EXPECT_EQ(detector->transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(log.lines().size(), 1u);
}

// The time ran out during a dig's first moments: the restored round is over, not a new one.
TEST(RestoredNumbers, ARoundSavedJustPastItsEndRestoresAsEnded) {
    RoundWorld w;
    w.settings.setString(kWczytaj, "T");
    w.settings.setString(kZapisano, "T");
    w.settings.setInt(kOstatnioUstawionyCzasTrwaniaRundy, 10);
    ZapiszTablice(w.settings, kDaneFloat, std::vector<float>{-0.04f, 70, 40, 60, 0, 1});
    w.load();
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kRoundOver; }, 20));
    EXPECT_LE(w.round().LicznikCzasu, 0);
    EXPECT_EQ(w.round().Punkty, 70);
}

// A saved round whose time is far beyond any round and whose points do not fit an int.
TEST(RestoredNumbers, ARestoredRoundWithAnImpossibleTimeAndPointsStartsWithItsFullTimeAndNoPoints) {
    RoundWorld w;
    w.settings.setString(kWczytaj, "T");
    w.settings.setString(kZapisano, "T");
    w.settings.setInt(kOstatnioUstawionyCzasTrwaniaRundy, 10);
    ZapiszTablice(w.settings, kDaneFloat, std::vector<float>{1e30f, 3e9f, 40, 60, 0, 1});
    engine::Log::Capture log;
    w.load();
    w.frames(2);
    EXPECT_NEAR(w.round().LicznikCzasu, 10 * 60 + 0.2f - 2 * 0.1f, 0.01f) << "the full time, less two frames";
    EXPECT_EQ(w.round().Punkty, 0);
    EXPECT_EQ(w.object("Zorvik STEROWANIE").transform().position().x, 40) << "the sound pose is still taken";
    int warnings = 0;
    for (const engine::LogLine& line : log.lines()) warnings += line.level == engine::LogLevel::Warning;
    EXPECT_GE(warnings, 2);
}

}  // namespace
}  // namespace roundtest
