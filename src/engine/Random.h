#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The engine's random draw: one process-wide generator (xoshiro256**, seeded through
// splitmix64), so a seed gives the same sequence on every platform. Main thread only.
// Seeded from the wall clock at first use unless Seed() ran before.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    static float Value();

    // Test seam: every Range call goes to `draw` instead (nullptr restores the generator).
    static void SetDrawForTesting(std::function<int(int minInclusive, int maxExclusive)> draw);
};

}  // namespace engine
