#pragma once

#include <cstdint>

#include "core/IRandomDraw.h"

namespace core {

// The one random generator of the creator and the game (the puzzle groups' draw included):
// the same sequence on every platform and compiler for a given seed.
//
// Generator: PCG32 (O'Neill's XSH-RR variant). The state is a 64-bit linear congruential
// generator (state = state * 6364136223846793005 + increment, increment odd); each output is
// the 32-bit value (((state >> 18) ^ state) >> 27) rotated right by the top 5 bits of the state
// taken before the step. Seeding follows the reference: state = 0, increment = (stream << 1) | 1,
// one step, state += seed, one step. Draw(a, b) is Lemire's multiply-shift: the 64-bit product
// of one output and the range width w = b - a is split into a high half (the value) and a low
// half; outputs whose low half falls below 2^32 mod w are drawn again, which makes every value
// of [a, b) exactly equally likely. Only fixed-width integer arithmetic is involved, so no
// library distribution (whose results differ between standard libraries) is used.
class SeededRandom final : public IRandomDraw {
public:
    explicit SeededRandom(uint64_t seed, uint64_t stream = DefaultStream);

    // A seed from the clock and the address space: different from run to run.
    static uint64_t ClockSeed();

    uint32_t Next();

    // A uniform integer with min <= value < max. Callers pass min < max; for an empty range
    // it returns min without drawing.
    int Draw(int min, int max) override;

private:
    static constexpr uint64_t DefaultStream = 0x5d0c1e5u;

    uint64_t state = 0;
    uint64_t increment = 1;
};

}  // namespace core
