/*
 * Checks roundHalfToEven against a table: exact halves go to the even neighbour, so 2.5 gives 2
 * and 3.5 gives 4, while 2.5001 goes up to 3.
 */
#include "game/storage/Rounding.hpp"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbourOthersToTheNearest) {
    struct Case { double value, rounded; };
    for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{-3.5, -4},
                   Case{-0.5, 0}, Case{2.4999, 2}, Case{2.5001, 3}, Case{10.5, 10}, Case{-1.2, -1},
                   Case{-1.7, -2}, Case{0, 0}, Case{7, 7}})
        EXPECT_EQ(roundHalfToEven(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace zorvik
