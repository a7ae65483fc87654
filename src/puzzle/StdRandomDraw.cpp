/*
 * Draws uniform integers from one generator per object; each draw advances it, so a seeded
 * object's results depend on the order of calls.
 */
#include "puzzle/StdRandomDraw.h"

StdRandomDraw::StdRandomDraw() : generator(std::random_device{}()) {}

StdRandomDraw::StdRandomDraw(std::uint32_t seed) : generator(seed) {}

int StdRandomDraw::Range(int minInclusive, int maxExclusive)
{
    // An empty or reversed range returns minInclusive without a draw, because the distribution
    // requires min <= max.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator);
}

StdRandomDraw& StdRandomDraw::Shared()
{
    static StdRandomDraw draw;
    return draw;
}
