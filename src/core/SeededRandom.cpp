/*
 * Steps a 64-bit state with wrapping unsigned arithmetic and maps its 32-bit outputs to ranges.
 * Draw may take several outputs, so equal sequences need the same seed, stream and order of calls.
 */
#include "core/SeededRandom.h"

#include <chrono>

namespace core {

SeededRandom::SeededRandom(uint64_t seed, uint64_t stream) : increment((stream << 1u) | 1u)
{
    Next();
    state += seed;
    Next();
}

uint64_t SeededRandom::ClockSeed()
{
    static int anchor = 0;
    const auto ticks = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&anchor));
    return ticks ^ (address * 0x9e3779b97f4a7c15ull);
}

uint32_t SeededRandom::Next()
{
    const uint64_t old = state;
    state = old * 6364136223846793005ull + increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for 32 bits, into 0 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int SeededRandom::Draw(int min, int max)
{
    if (max <= min) {
        return min;
    }
    const auto width = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    uint64_t product = static_cast<uint64_t>(Next()) * width;
    auto low = static_cast<uint32_t>(product);
    if (low < width) {
        // Unsigned wrap makes 0u - width equal 2^32 - width, so width 6 gives 4. The threshold is
        // below width, hence no division when low >= width.
        const uint32_t threshold = (0u - width) % width;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * width;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32u));
}

}  // namespace core
