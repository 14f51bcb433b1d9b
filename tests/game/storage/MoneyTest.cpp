// Money: the decimal text of a signed 64-bit integer, changed only when it parses.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/storage/Money.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

TEST(ParseMoneyTest, AcceptsDigitsWithAnOptionalMinus) {
    // Leading zeros are dropped, so "007" is 7. Both ends of the 64-bit range parse; the lower one
    // has no positive counterpart, so it cannot be read as digits first and negated afterwards in
    // the same type.
    const std::pair<const char*, std::int64_t> accepted[] = {
        {"0", 0}, {"8000", 8000}, {"-250", -250}, {"007", 7}, {"1000000000000000", 1000000000000000},
        {"9223372036854775807", Limits::max()}, {"-9223372036854775808", Limits::min()}};
    for (auto [text, value] : accepted) EXPECT_EQ(parseMoney(text), value) << text;
}

TEST(ParseMoneyTest, RefusesEverythingElse) {
    // The last two texts lie one step outside the range at each end and are refused, not clamped.
    // Grouping signs, spaces, a plus and a hex prefix are refused too.
    for (const char* text : {"", "-", "+5", " 5", "5 ", "1,000", "1 000", "1.5", "12a", "0x10", "9223372036854775808",
                             "-9223372036854775809"})
        EXPECT_EQ(parseMoney(text), std::nullopt) << text;
}

class AddMoneyTest : public ::testing::Test {
protected:
    enginetest::MemoryFiles files;
    engine::StoredSettings settings{files, "settings.json"};
};

TEST_F(AddMoneyTest, AddsAndSpends) {
    settings.setString("Pieniadze", "1000000000000000");
    EXPECT_TRUE(addMoney(settings, 8000));
    EXPECT_EQ(settings.getString("Pieniadze"), "1000000000008000");
    // 1000000000008000 - 1000000000010000 is -2000. The balance may go below zero: addMoney does
    // not check that there is enough to spend.
    EXPECT_TRUE(addMoney(settings, -1000000000010000));
    EXPECT_EQ(settings.getString("Pieniadze"), "-2000");
    EXPECT_EQ(readMoney(settings), -2000);
}

TEST_F(AddMoneyTest, AnUnparsableOrAbsentValueAbandonsTheChange) {
    engine::Log::setEcho(false);
    engine::Log::Capture log;
    // An absent balance does not count as 0. The change is refused and no key is created, so the
    // "0" of the menu start defaults has to be stored before money can be added.
    EXPECT_FALSE(addMoney(settings, 100));
    EXPECT_FALSE(settings.hasKey("Pieniadze"));
    settings.setString("Pieniadze", "12 zł");
    EXPECT_FALSE(addMoney(settings, 100));
    EXPECT_EQ(settings.getString("Pieniadze"), "12 zł");
    engine::Log::setEcho(true);
    // One error for each refused change, the absent value and the unreadable one.
    ASSERT_EQ(log.lines().size(), 2u);
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
}

TEST_F(AddMoneyTest, ASumBeyondTheRangeAbandonsTheChange) {
    // The upper limit ends in 775807, so adding 1000 gives a sum ending in 776000, which is 193
    // too far. The negative case passes the lower limit by 192. Both must be refused without
    // wrapping round, and the stored text stays as it was.
    settings.setString("Pieniadze", "9223372036854775000");
    engine::Log::setEcho(false);
    EXPECT_FALSE(addMoney(settings, 1000));
    settings.setString("Pieniadze", "-9223372036854775000");
    EXPECT_FALSE(addMoney(settings, -1000));
    engine::Log::setEcho(true);
    EXPECT_EQ(settings.getString("Pieniadze"), "-9223372036854775000");
}

}  // namespace
}  // namespace zorvik
