/*
 * Searches a candidate grid for wing patterns and returns the first one that removes a candidate,
 * without changing the grid. XY-Wing and XYZ-Wing share one search, FindWing, which tells them
 * apart by the pivot's candidate count and leaves building the step to WingStep. W-Wing pairs up
 * bivalue cells with equal candidates and asks WWingThrough for a link between them.
 */
#include "creator/WingSteps.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace creator {

namespace WingSteps {
namespace {

using Mask = CandidateGrid::Mask;

std::vector<int> BivalueCells(const CandidateGrid& grid)
{
    std::vector<int> cells;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (CandidateMask::Count(grid.Candidates(cell)) == 2) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Pincers a, b of a pivot that share z: the wing's step if z goes from somewhere.
std::optional<LogicStep> WingStep(const CandidateGrid& grid, Technique technique, int pivot, int a, int b,
                                  bool zInPivot)
{
    // FindWing has already checked that the pincers share exactly one digit, so the lowest bit is
    // the whole of z.
    const Mask zMask = static_cast<Mask>(grid.Candidates(a) & grid.Candidates(b));
    const int z = CandidateMask::Lowest(zMask);
    const std::array<int, 3> wing = {pivot, a, b};
    // An XYZ pivot can itself be z, so a target must see it too; an XY pivot never holds z, and
    // subspan(1) leaves it out.
    std::vector<CellDigit> eliminations =
        zInPivot ? grid.EliminationsSeenByAll(z, wing) : grid.EliminationsSeenByAll(z, std::span(wing).subspan(1));
    std::erase_if(eliminations, [pivot](const CellDigit& e) { return e.cell == pivot; });
    if (eliminations.empty()) {
        return std::nullopt;
    }
    // Taking z out and appending it last keeps the x, y, z order even when z is the lowest: pivot
    // {4, 7} with pincers {2, 4} and {2, 7} gives 4, 7, 2.
    const Mask xy = static_cast<Mask>((grid.Candidates(a) | grid.Candidates(b) | grid.Candidates(pivot)) & ~zMask);
    std::vector<int> digits;
    for (Mask d = xy; d != 0; d = CandidateMask::WithoutLowest(d)) {
        digits.push_back(CandidateMask::Lowest(d));
    }
    digits.push_back(z);
    return LogicStep{technique,
                     {},
                     std::move(eliminations),
                     {pivot, a, b},
                     {grid.SharedHouse(pivot, a), grid.SharedHouse(pivot, b)},
                     std::move(digits)};
}

// Pivots with `pivotCount` candidates and pairs of bivalue pincers that see the pivot, share
// exactly one digit z with each other and hold only pivot digits apart from z (XY) or only
// pivot digits (XYZ), together covering the pivot.
std::optional<LogicStep> FindWing(const CandidateGrid& grid, Technique technique, int pivotCount)
{
    const std::vector<int> bivalue = BivalueCells(grid);
    const bool zInPivot = pivotCount == 3;
    for (int pivot = 0; pivot < grid.CellCount(); ++pivot) {
        const Mask p = grid.Candidates(pivot);
        if (CandidateMask::Count(p) != pivotCount) {
            continue;
        }
        for (const int a : bivalue) {
            const Mask am = grid.Candidates(a);
            // An XY pincer has one digit in the pivot and brings z from outside; an XYZ pincer
            // lies wholly inside the pivot. The count of 1 also keeps an XY pivot, itself bivalue,
            // from being its own pincer.
            if (!grid.Sees(pivot, a) || CandidateMask::Count(static_cast<Mask>(am & p)) != (zInPivot ? 2 : 1)) {
                continue;
            }
            for (const int b : bivalue) {
                const Mask bm = grid.Candidates(b);
                if (b == a || !grid.Sees(pivot, b) || bm == am) {
                    continue;
                }
                const Mask z = static_cast<Mask>(am & bm);
                if (!CandidateMask::IsSingle(z)) {
                    continue;
                }
                // Only here is b compared with the pivot's digits. For XY, pivot {1, 2} with {1,
                // 3} and {2, 3} has z = {3} and the rest {1, 2}, which passes; with {1, 4} as b, z
                // is {1} and the rest {3, 4}, which fails. For XYZ the union, z included, must
                // equal the pivot.
                const bool covers = zInPivot ? (am | bm) == p : ((am | bm) & ~z) == p && (z & p) == 0;
                if (!covers) {
                    continue;
                }
                if (auto step = WingStep(grid, technique, pivot, a, b, zInPivot)) {
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

// The W-Wing of wing cells a and b ({x, y} both) through a strong link on x, or none.
std::optional<LogicStep> WWingThrough(const CandidateGrid& grid, int a, int b, int x, int y)
{
    for (int house = 0; house < grid.HouseCount(); ++house) {
        // These bits are places within the house, not digits; HouseCells turns them into cells
        // below.
        const Mask positions = grid.PositionsOf(house, x);
        if (CandidateMask::Count(positions) != 2) {
            continue;
        }
        int p = grid.HouseCells(house)[CandidateMask::Lowest(positions)];
        int q = grid.HouseCells(house)[CandidateMask::Lowest(CandidateMask::WithoutLowest(positions))];
        // The wing cells hold x too, so either may be one of the two places; the link needs two
        // other cells.
        if (p == a || p == b || q == a || q == b) {
            continue;
        }
        // The link's ends come in house order, so the first may belong to b. One swap tries the
        // other pairing; each wing cell must see a different end.
        if (!(grid.Sees(a, p) && grid.Sees(q, b))) {
            std::swap(p, q);
        }
        if (!(grid.Sees(a, p) && grid.Sees(q, b))) {
            continue;
        }
        const std::array<int, 2> wing = {a, b};
        std::vector<CellDigit> eliminations = grid.EliminationsSeenByAll(y, wing);
        if (eliminations.empty()) {
            continue;
        }
        return LogicStep{Technique::WWing,
                         {},
                         std::move(eliminations),
                         {a, p, q, b},
                         {grid.SharedHouse(a, p), grid.HouseAt(house), grid.SharedHouse(q, b)},
                         {y, x}};
    }
    return std::nullopt;
}

}  // namespace

std::optional<LogicStep> FindWWing(const CandidateGrid& grid)
{
    const std::vector<int> bivalue = BivalueCells(grid);
    for (std::size_t i = 0; i < bivalue.size(); ++i) {
        for (std::size_t j = i + 1; j < bivalue.size(); ++j) {
            const int a = bivalue[i];
            const int b = bivalue[j];
            const Mask pair = grid.Candidates(a);
            if (grid.Candidates(b) != pair || grid.Sees(a, b)) {
                continue;
            }
            const int low = CandidateMask::Lowest(pair);
            const int high = CandidateMask::Lowest(CandidateMask::WithoutLowest(pair));
            // Either digit can carry the link: for {2, 7}, a link on 2 removes 7 and a link on 7
            // removes 2.
            for (const auto& [x, y] : {std::pair{low, high}, std::pair{high, low}}) {
                if (auto step = WWingThrough(grid, a, b, x, y)) {
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<LogicStep> FindXYWing(const CandidateGrid& grid)
{
    return FindWing(grid, Technique::XYWing, 2);
}

std::optional<LogicStep> FindXYZWing(const CandidateGrid& grid)
{
    return FindWing(grid, Technique::XYZWing, 3);
}

}  // namespace WingSteps

}  // namespace creator
