#pragma once

#include <array>
#include <span>

#include "creator/CandidateMask.h"

namespace creator {

// The search under subsets and fish: k of the given masks whose union has exactly k bits
// (k cells holding only k digits, k digits confined to k cells, k lines whose digit lies in
// only k cross lines). Combinations are visited in lexicographic order of their indexes and a
// partial union above k bits is never extended. found(indexes, union) is called for each such
// set until it returns true; the search then returns true.
namespace LockedSets {

using Mask = CandidateMask::Mask;
inline constexpr int MaxSetSize = 4;

namespace Detail {

template <typename Found>
bool Extend(std::span<const Mask> masks, int k, int start, int depth, Mask unionSoFar,
            std::array<int, MaxSetSize>& chosen, Found& found)
{
    if (depth == k) {
        return CandidateMask::Count(unionSoFar) == k &&
               found(std::span<const int>(chosen.data(), static_cast<std::size_t>(k)), unionSoFar);
    }
    for (int i = start; i + (k - depth) <= static_cast<int>(masks.size()); ++i) {
        const Mask next = static_cast<Mask>(unionSoFar | masks[i]);
        if (CandidateMask::Count(next) > k) {
            continue;
        }
        chosen[depth] = i;
        if (Extend(masks, k, i + 1, depth + 1, next, chosen, found)) {
            return true;
        }
    }
    return false;
}

}  // namespace Detail

template <typename Found>
bool Find(std::span<const Mask> masks, int k, Found found)
{
    std::array<int, MaxSetSize> chosen{};
    return Detail::Extend(masks, k, 0, 0, 0, chosen, found);
}

}  // namespace LockedSets

}  // namespace creator
