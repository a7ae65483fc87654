/*
 * Checks that the shared random source repeats for a given seed, keeps to its half-open range and
 * can be replaced by a fixed draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/Random.h"

using engine::Random;

TEST(Random, ASeedGivesTheSameSequence)
{
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Range(0, 1000));
    }
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);
    }
}

TEST(Random, RangeStaysInsideAndCoversTheRange)
{
    Random::Seed(7);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) {
        const int value = Random::Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        // Shifts -3..2 to the indices 0..5. With 6000 draws over six values about 1000 are
        // expected for each, so 800 leaves room for chance.
        ++seen[static_cast<std::size_t>(value + 3)];
    }
    for (int count : seen) {
        EXPECT_GT(count, 800) << "roughly uniform";
    }
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(Random::Range(5, 1), 5);
    // The width of this range, 2^32 - 1, does not fit in an int, so the computation inside Range
    // must not overflow.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    const float value = Random::Value();
    EXPECT_GE(value, 0.0f);
    EXPECT_LT(value, 1.0f);
}

TEST(Random, TheDrawCanBeReplacedInTests)
{
    Random::SetDrawForTesting([](int min, int) { return min + 1; });
    EXPECT_EQ(Random::Range(10, 20), 11);
    // The replacement outlives the test because it is static state; passing null brings the seeded
    // generator back.
    Random::SetDrawForTesting(nullptr);
    Random::Seed(1);
    EXPECT_GE(Random::Range(10, 20), 10);
}
