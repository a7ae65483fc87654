#include "creator/SubsetSteps.h"

#include <algorithm>
#include <vector>

#include "creator/LockedSets.h"

namespace creator {

namespace SubsetSteps {
namespace {

using Mask = CandidateGrid::Mask;

Technique NakedTechnique(int k)
{
    return k == 2 ? Technique::NakedPair : k == 3 ? Technique::NakedTriple : Technique::NakedQuad;
}

Technique HiddenTechnique(int k)
{
    return k == 2 ? Technique::HiddenPair : k == 3 ? Technique::HiddenTriple : Technique::HiddenQuad;
}

std::vector<int> Digits(Mask digits)
{
    std::vector<int> list;
    for (; digits != 0; digits = CandidateMask::WithoutLowest(digits)) {
        list.push_back(CandidateMask::Lowest(digits));
    }
    return list;
}

std::optional<LogicStep> FindNakedIn(const CandidateGrid& grid, int house, int k)
{
    std::vector<int> cells;
    std::vector<Mask> masks;
    for (const uint8_t cell : grid.HouseCells(house)) {
        const int count = CandidateMask::Count(grid.Candidates(cell));
        if (grid.IsEmpty(cell) && count >= 2 && count <= k) {
            cells.push_back(cell);
            masks.push_back(grid.Candidates(cell));
        }
    }
    std::optional<LogicStep> result;
    LockedSets::Find(masks, k, [&](std::span<const int> chosen, Mask digits) {
        std::vector<int> pattern;
        for (const int i : chosen) {
            pattern.push_back(cells[i]);
        }
        std::vector<CellDigit> eliminations;
        for (const uint8_t cell : grid.HouseCells(house)) {
            if (std::find(pattern.begin(), pattern.end(), cell) != pattern.end()) {
                continue;
            }
            for (Mask hit = grid.Candidates(cell) & digits; hit != 0; hit = CandidateMask::WithoutLowest(hit)) {
                eliminations.push_back({cell, CandidateMask::Lowest(hit)});
            }
        }
        if (eliminations.empty()) {
            return false;
        }
        result = LogicStep{NakedTechnique(k), {}, std::move(eliminations), std::move(pattern), {grid.HouseAt(house)},
                           Digits(digits)};
        return true;
    });
    return result;
}

std::optional<LogicStep> FindHiddenIn(const CandidateGrid& grid, int house, int k)
{
    std::vector<int> digits;
    std::vector<Mask> masks;
    for (int digit = 0; digit < grid.Size(); ++digit) {
        const Mask positions = grid.PositionsOf(house, digit);
        if (positions != 0 && CandidateMask::Count(positions) <= k) {
            digits.push_back(digit);
            masks.push_back(positions);
        }
    }
    std::optional<LogicStep> result;
    LockedSets::Find(masks, k, [&](std::span<const int> chosen, Mask positions) {
        Mask keep = 0;
        std::vector<int> chosenDigits;
        for (const int i : chosen) {
            keep |= CandidateMask::Bit(digits[i]);
            chosenDigits.push_back(digits[i]);
        }
        std::vector<int> pattern;
        std::vector<CellDigit> eliminations;
        for (; positions != 0; positions = CandidateMask::WithoutLowest(positions)) {
            const int cell = grid.HouseCells(house)[CandidateMask::Lowest(positions)];
            pattern.push_back(cell);
            for (Mask other = grid.Candidates(cell) & ~keep; other != 0; other = CandidateMask::WithoutLowest(other)) {
                eliminations.push_back({cell, CandidateMask::Lowest(other)});
            }
        }
        if (eliminations.empty()) {
            return false;
        }
        result =
            LogicStep{HiddenTechnique(k),     {}, std::move(eliminations), std::move(pattern), {grid.HouseAt(house)},
                      std::move(chosenDigits)};
        return true;
    });
    return result;
}

template <typename FindIn>
std::optional<LogicStep> FindInEveryHouse(const CandidateGrid& grid, FindIn findIn)
{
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
