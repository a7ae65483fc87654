#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace creator {

// Sets of numbers 0 ... 15 as bits. Counting goes through a table: the baseline x86-64 and
// ARM targets have no population-count instruction, and the library fallback is a call.
namespace CandidateMask {

using Mask = uint16_t;

// Bit counts of every 16-bit mask: one load in the solver's innermost scans. Only the first
// 2^size entries are ever touched, so a 9 x 9 board keeps 512 bytes of it hot.
inline const std::array<uint8_t, 65536> BitCounts = [] {
    std::array<uint8_t, 65536> counts{};
    for (std::size_t i = 1; i < counts.size(); ++i) {
        counts[i] = static_cast<uint8_t>(counts[i >> 1u] + (i & 1u));
    }
    return counts;
}();

inline int Count(Mask mask)
{
    return BitCounts[mask];
}

inline bool IsSingle(Mask mask)
{
    return mask != 0 && (mask & (mask - 1u)) == 0;
}

inline int Lowest(Mask mask)
{
    return std::countr_zero(mask);
}

inline Mask WithoutLowest(Mask mask)
{
    return static_cast<Mask>(mask & (mask - 1u));
}

inline Mask Bit(int number)
{
    return static_cast<Mask>(1u << number);
}

}  // namespace CandidateMask

}  // namespace creator
