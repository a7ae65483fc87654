#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace creator {

// A set of cells as 64-bit words, bit (cell mod 64) of word (cell / 64): the searches keep
// one per digit and test, add and take cells a word operation at a time.
namespace BitCells {

template <size_t Words>
bool Has(const std::array<uint64_t, Words>& bits, int cell)
{
    return (bits[cell >> 6] >> (cell & 63) & 1u) != 0;
}

template <size_t Words>
void Set(std::array<uint64_t, Words>& bits, int cell)
{
    bits[cell >> 6] |= uint64_t{1} << (cell & 63);
}

template <size_t Words>
void Clear(std::array<uint64_t, Words>& bits, int cell)
{
    bits[cell >> 6] &= ~(uint64_t{1} << (cell & 63));
}

template <size_t Words>
bool None(const std::array<uint64_t, Words>& bits)
{
    uint64_t any = 0;
    for (const uint64_t word : bits) {
        any |= word;
    }
    return any == 0;
}

}  // namespace BitCells

}  // namespace creator
