/*
 * Checks that SeededRandom gives a fixed sequence for a seed, and that Draw spreads its results
 * evenly over a range that includes the minimum and excludes the maximum.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/SeededRandom.h"

using namespace core;

namespace {

// The reference PCG32 demo (seed 42, stream 54) prints these: the generator is PCG32 itself,
// so its sequences are the same on every platform.
TEST(SeededRandom, MatchesTheReferencePcg32Sequence)
{
    SeededRandom random(42, 54);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const uint32_t value : expected) {
        EXPECT_EQ(random.Next(), value);
    }
}

TEST(SeededRandom, DrawsStayInTheirRangeAndCoverItEvenly)
{
    SeededRandom random(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int value = random.Draw(-2, 4);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 4);
        // Shifts the values -2 to 3 to the indexes 0 to 5.
        ++counts[static_cast<std::size_t>(value + 2)];
    }
    for (const int count : counts) {
        // Six values share 60000 draws, so each expects 10000. The standard deviation is about 91,
        // which leaves 500 as a wide margin.
        EXPECT_NEAR(count, 10000, 500);
    }
    EXPECT_EQ(random.Draw(5, 5), 5) << "an empty range draws nothing";
    EXPECT_EQ(random.Draw(3, 4), 3);
    EXPECT_EQ(random.Draw(5, 1), 5) << "a reversed range is empty too";
    for (int i = 0; i < 100; ++i) {
        // The width of this range does not fit in a signed 32-bit integer.
        EXPECT_LT(random.Draw(INT32_MIN, INT32_MAX), INT32_MAX) << "the widest range";
    }

    SeededRandom again(7);
    SeededRandom other(8);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += again.Next() == other.Next() ? 1 : 0;
    }
    EXPECT_LT(same, 3);
}

}  // namespace
