/*
 * Finds naked and hidden subsets by running the same locked-set search on two opposite views of a
 * house. The naked search gives it one mask of digits per cell, the hidden search one mask of
 * positions per digit. In both, k masks that together cover k bits form a subset, and the callback
 * turns it into a step only if it removes a candidate. FindInEveryHouse goes through the houses
 * and stops at the first step.
 */
#include "creator/SubsetSteps.h"

#include <array>
#include <span>
#include <vector>

#include "creator/LockedSets.h"

namespace creator {

namespace SubsetSteps {
namespace {

using Mask = CandidateGrid::Mask;

Technique NakedTechnique(int k)
{
    // Any k other than 2 or 3 is labelled a quad, so callers must keep k within 2 to 4.
    return k == 2 ? Technique::NakedPair : k == 3 ? Technique::NakedTriple : Technique::NakedQuad;
}

Technique HiddenTechnique(int k)
{
    return k == 2 ? Technique::HiddenPair : k == 3 ? Technique::HiddenTriple : Technique::HiddenQuad;
}

std::vector<int> Digits(Mask digits)
{
    std::vector<int> list;
    // Takes the lowest bit off each round, so the digits come out in ascending order.
    for (; digits != 0; digits = CandidateMask::WithoutLowest(digits)) {
        list.push_back(CandidateMask::Lowest(digits));
    }
    return list;
}

std::optional<LogicStep> FindNakedIn(const CandidateGrid& grid, int house, int k)
{
    // Positions in the house of the cells that can take part, and their candidates.
    std::array<int, CandidateGrid::MaxSize> positions{};
    std::array<Mask, CandidateGrid::MaxSize> masks{};
    int count = 0;
    int emptyCells = 0;
    const std::span<const uint8_t> cells = grid.HouseCells(house);
    for (int position = 0; position < grid.Size(); ++position) {
        const int candidates = CandidateMask::Count(grid.Candidates(cells[position]));
        emptyCells += grid.IsEmpty(cells[position]) ? 1 : 0;
        // A cell with more than k candidates cannot fit into k digits, and one with a single
        // candidate is a naked single already. Fewer than k is fine: {1,2}, {2,3} and {1,3} make a
        // triple.
        if (grid.IsEmpty(cells[position]) && candidates >= 2 && candidates <= k) {
            positions[count] = position;
            masks[count++] = grid.Candidates(cells[position]);
        }
    }
    // k cells that are all the house's empty cells leave no other cell to clear.
    if (count < k || emptyCells <= k) {
        return std::nullopt;
    }
    std::optional<LogicStep> result;
    // The chosen numbers index the packed masks, not the house, so positions[i] leads back to the
    // place in the house and cells[...] from there to the board cell.
    LockedSets::Find(std::span<const Mask>(masks.data(), count), k, [&](std::span<const int> chosen, Mask digits) {
        Mask inPattern = 0;
        for (const int i : chosen) {
            inPattern |= CandidateMask::Bit(positions[i]);
        }
        std::vector<CellDigit> eliminations;
        for (int position = 0; position < grid.Size(); ++position) {
            if ((inPattern >> position & 1u) != 0) {
                continue;
            }
            // With a pair on digits 1 and 2, another cell holding {2,5} gives the hit {2} and
            // loses only the 2.
            for (Mask hit = grid.Candidates(cells[position]) & digits; hit != 0;
                 hit = CandidateMask::WithoutLowest(hit)) {
                eliminations.push_back({cells[position], CandidateMask::Lowest(hit)});
            }
        }
        // A subset that clears nothing is turned down, since reporting it would bring the solver
        // no further.
        if (eliminations.empty()) {
            return false;
        }
        std::vector<int> pattern;
        for (const int i : chosen) {
            pattern.push_back(cells[positions[i]]);
        }
        result = LogicStep{NakedTechnique(k), {}, std::move(eliminations), std::move(pattern), {grid.HouseAt(house)},
                           Digits(digits)};
        return true;
    });
    return result;
}

std::optional<LogicStep> FindHiddenIn(const CandidateGrid& grid, int house, int k)
{
    std::array<int, CandidateGrid::MaxSize> digits{};
    std::array<Mask, CandidateGrid::MaxSize> masks{};
    int count = 0;
    const std::array<Mask, CandidateGrid::MaxSize> digitPositions = grid.DigitPositions(house);
    for (int digit = 0; digit < grid.Size(); ++digit) {
        const Mask positions = digitPositions[digit];
        // Digits without an open place are left out. A digit with a single place may take part
        // here, unlike a cell with a single candidate in the naked search.
        if (positions != 0 && CandidateMask::Count(positions) <= k) {
            digits[count] = digit;
            masks[count++] = positions;
        }
    }
    std::optional<LogicStep> result;
    // Here the chosen numbers index digits, and the combined mask holds the positions of the k
    // cells in the house.
    LockedSets::Find(std::span<const Mask>(masks.data(), count), k, [&](std::span<const int> chosen, Mask positions) {
        Mask keep = 0;
        for (const int i : chosen) {
            keep |= CandidateMask::Bit(digits[i]);
        }
        std::vector<CellDigit> eliminations;
        for (Mask p = positions; p != 0; p = CandidateMask::WithoutLowest(p)) {
            const int cell = grid.HouseCells(house)[CandidateMask::Lowest(p)];
            // If the kept digits are 3 and 7, a cell holding {1,3,7} loses the 1.
            for (Mask other = grid.Candidates(cell) & ~keep; other != 0; other = CandidateMask::WithoutLowest(other)) {
                eliminations.push_back({cell, CandidateMask::Lowest(other)});
            }
        }
        if (eliminations.empty()) {
            return false;
        }
        std::vector<int> pattern;
        // The pattern comes from the combined positions, so its cells are in house order,
        // whichever digits led to them.
        for (Mask p = positions; p != 0; p = CandidateMask::WithoutLowest(p)) {
            pattern.push_back(grid.HouseCells(house)[CandidateMask::Lowest(p)]);
        }
        result = LogicStep{HiddenTechnique(k),    {},          std::move(eliminations), std::move(pattern),
                           {grid.HouseAt(house)}, Digits(keep)};
        return true;
    });
    return result;
}

template <typename FindIn>
std::optional<LogicStep> FindInEveryHouse(const CandidateGrid& grid, FindIn findIn)
{
    // Houses are tried in index order, so the same grid and k give the same step.
    for (int house = 0; house < grid.HouseCount(); ++house) {
        if (auto step = findIn(house)) {
            return step;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<LogicStep> FindNakedSubset(const CandidateGrid& grid, int k)
{
    return FindInEveryHouse(grid, [&](int house) { return FindNakedIn(grid, house, k); });
}

std::optional<LogicStep> FindHiddenSubset(const CandidateGrid& grid, int k)
{
    return FindInEveryHouse(grid, [&](int house) { return FindHiddenIn(grid, house, k); });
}

}  // namespace SubsetSteps

}  // namespace creator
