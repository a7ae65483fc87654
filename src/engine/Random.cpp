/*
 * Produces random integers and floats from one shared generator state, so the results after a
 * given seed depend on the order and number of draws made by Range and Value together. A
 * replacement function, when set, takes over Range alone.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {
namespace {

// xoshiro256** (Blackman & Vigna), state filled from splitmix64 of the seed.
struct Generator {
    // Must not be all zero, or the generator would return zero forever. SplitMix maps distinct
    // counters to distinct outputs, so at most one of the four seeded words can be zero.
    std::uint64_t s[4] = {};
    bool seeded = false;

    static std::uint64_t SplitMix(std::uint64_t& x)
    {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // k must be 1 to 63, since a shift by 64 is undefined.
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    void Seed(std::uint64_t seed)
    {
        for (auto& word : s) {
            word = SplitMix(seed);
        }
        seeded = true;
    }
    std::uint64_t Next()
    {
        if (!seeded) {
            Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        }
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        // Taken before s[1] is overwritten below; the order of these updates defines the sequence.
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
    // Uniform in [0, bound) without modulo bias (rejection of the short last bucket).
    std::uint64_t Below(std::uint64_t bound)
    {
        // The largest multiple of bound that fits. For bound 10 the top six 64-bit values are
        // redrawn, leaving each remainder equally likely. bound must not be zero, which Range
        // ensures.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t x = Next();
        while (x >= limit) {
            x = Next();
        }
        return x % bound;
    }
};

Generator& TheGenerator()
{
    static Generator generator;
    return generator;
}

std::function<int(int, int)>& TestDraw()
{
    static std::function<int(int, int)> draw;
    return draw;
}

}  // namespace

void Random::Seed(std::uint64_t seed)
{
    TheGenerator().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // Comes before the empty-range check, so the replacement sees the arguments unchanged and its
    // result is returned as is.
    if (TestDraw()) {
        return TestDraw()(minInclusive, maxExclusive);
    }
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first because the difference can overflow int. Range(3, 7) gives span 4 and results
    // 3 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(TheGenerator().Below(span)));
}

float Random::Value()
{
    // 24 random bits: every value exactly representable, strictly below 1.
    return static_cast<float>(TheGenerator().Next() >> 40) / 16777216.0f;
}

void Random::SetDrawForTesting(std::function<int(int, int)> draw)
{
    TestDraw() = std::move(draw);
}

}  // namespace engine
