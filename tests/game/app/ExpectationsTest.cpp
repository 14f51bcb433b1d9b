/*
 * Checks that checkSounds gives nullopt when the sounds started match the expectation, and
 * otherwise a message listing them.
 */
#include "app/script/Expectations.hpp"

#include <gtest/gtest.h>

namespace zorvik::app {
namespace {

TEST(SoundExpectation, HoldsForExactlyTheOneSoundOrForSilence) {
    using Played = std::vector<engine::PlayedSound>;
    // `two` repeats the expected clip: one expected sound means one start, so the repeat has to
    // fail.
    const Played none, one{{"MaxLVL", 1.0}}, two{{"MaxLVL", 1.0}, {"MaxLVL", 1.1}};
    EXPECT_EQ(checkSounds(one, "MaxLVL"), std::nullopt);
    EXPECT_EQ(checkSounds(none, std::nullopt), std::nullopt);
    EXPECT_EQ(checkSounds(none, "MaxLVL"), "no sound was started");
    EXPECT_EQ(checkSounds(one, "BrakPieniedzy"), "the sounds started were \"MaxLVL\"");
    EXPECT_EQ(checkSounds(one, std::nullopt), "the sounds started were \"MaxLVL\"");
    EXPECT_EQ(checkSounds(two, "MaxLVL"), "the sounds started were \"MaxLVL\" \"MaxLVL\"");
}

}  // namespace
}  // namespace zorvik::app
