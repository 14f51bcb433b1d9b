// Yes-no values of the store: "ON" and "T" are set, everything else is not.
#include <gtest/gtest.h>

#include "engine/settings/StoredSettings.hpp"
#include "game/storage/StoredFlags.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

TEST(StoredFlags, OnlyOnAndTAreSet) {
    // The match is exact: lower case, a trailing space or the longer "TAK" all count as not set,
    // so a writer has to store one of the two accepted texts to the letter.
    const std::pair<const char*, bool> cases[] = {{"ON", true},  {"T", true},    {"OFF", false}, {"N", false},
                                                  {"", false},   {"on", false},  {"t", false},   {"TAK", false},
                                                  {"ON ", false}, {"1", false}};
    enginetest::TestWorld world;
    for (auto [value, set] : cases) {
        world.settings.setString("Flag", value);
        EXPECT_EQ(flagSet(world.settings, "Flag"), set) << '"' << value << '"';
    }
    EXPECT_FALSE(flagSet(world.settings, "Absent"));
    // A missing key and a value of another type both read as not set instead of failing.
    world.settings.setInt("Number", 1);
    EXPECT_FALSE(flagSet(world.settings, "Number")) << "an int is not a flag";
}

}  // namespace
}  // namespace zorvik
