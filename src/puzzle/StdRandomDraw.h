#pragma once

#include <cstdint>
#include <random>

#include "puzzle/IRandomDraw.h"

// IRandomDraw over a Mersenne Twister, seeded from the system's entropy by default.
class StdRandomDraw final : public IRandomDraw {
public:
    StdRandomDraw();
    explicit StdRandomDraw(std::uint32_t seed);

    int Range(int minInclusive, int maxExclusive) override;

    // The draw groups use when none was injected. Main thread only.
    static StdRandomDraw& Shared();

private:
    std::mt19937 generator;
};
