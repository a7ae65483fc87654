/*
 * Finds two kinds of chain deduction on a candidate grid: two-colourings of one digit's strong
 * links, and chains of two-candidate cells. Each finder only reads the grid and returns the first
 * pattern that removes at least one candidate, or nothing when there is none. The result carries
 * the eliminations together with the cells, houses and digits that explain them. Applying it is
 * left to the caller.
 */
#include "creator/ChainSteps.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace creator {

namespace ChainSteps {
namespace {

using Mask = CandidateGrid::Mask;

// One digit's strong links: the pair of cells of every house where it has two places. A cell
// has at most three (its row, column and box; a pair that shares a line and a box is one link).
struct Links {
    // Only the first count[cell] entries of a row are meaningful; the rest are never initialised.
    std::array<std::array<uint8_t, 3>, CandidateGrid::MaxCells> neighbours;
    std::array<std::array<uint8_t, 3>, CandidateGrid::MaxCells> houses;  // the house of each link
    std::array<uint8_t, CandidateGrid::MaxCells> count{};

    bool Linked(int a, int b) const
    {
        return std::find(neighbours[a].begin(), neighbours[a].begin() + count[a], b) !=
               neighbours[a].begin() + count[a];
    }
    void Add(int a, int b, int house)
    {
        neighbours[a][count[a]] = static_cast<uint8_t>(b);
        houses[a][count[a]++] = static_cast<uint8_t>(house);
    }
};

void FindStrongLinks(const CandidateGrid& grid, int digit, Links& links)
{
    // The caller reuses one Links for digit after digit, so resetting the counts is what discards
    // the previous digit's links.
    links.count.fill(0);
    for (int house = 0; house < grid.HouseCount(); ++house) {
        const Mask positions = grid.PositionsOf(house, digit);
        if (CandidateMask::Count(positions) != 2) {
            continue;
        }
        const int a = grid.HouseCells(house)[CandidateMask::Lowest(positions)];
        const int b = grid.HouseCells(house)[CandidateMask::Lowest(CandidateMask::WithoutLowest(positions))];
        // Rows and columns come before boxes in the house numbering, so a pair that shares both is
        // kept under its line.
        if (links.Linked(a, b)) {
            continue;  // already linked through a row or column they share with this box
        }
        links.Add(a, b, house);
        links.Add(b, a, house);
    }
}

using Colours = std::array<int8_t, CandidateGrid::MaxCells>;  // by cell: -1 outside, 0 or 1

struct Colouring {
    std::vector<int> cells;       // breadth-first from the first cell
    std::vector<int> linkHouses;  // each link's house once
};

// Colours the chain through start; colourOf marks its cells (and keeps earlier chains' marks).
Colouring ColourFrom(const Links& links, int start, Colours& colourOf)
{
    Colouring chain;
    colourOf[start] = 0;
    chain.cells.push_back(start);
    // The list of cells is also the queue: cells appended in the loop are visited later in the
    // same loop. It is walked by index because push_back may move the storage.
    for (std::size_t next = 0; next < chain.cells.size(); ++next) {
        const int cell = chain.cells[next];
        for (int k = 0; k < links.count[cell]; ++k) {
            const int other = links.neighbours[cell][k];
            // A link that closes a loop leads to a cell already coloured, and adds neither a cell
            // nor a house.
            if (colourOf[other] < 0) {
                colourOf[other] = static_cast<int8_t>(1 - colourOf[cell]);
                chain.cells.push_back(other);
                chain.linkHouses.push_back(links.houses[cell][k]);
            }
        }
    }
    return chain;
}

// A strong link means exactly one of its two cells holds the digit, so along the chain one colour
// is entirely true and the other entirely false. Two rules follow, tried in order: a colour that
// contradicts itself loses the digit in all its cells; otherwise an outside cell that sees both
// colours loses it, since one of them is true.
std::vector<CellDigit> ColourEliminations(const CandidateGrid& grid, const Colouring& chain, const Colours& colourOf,
                                          int digit)
{
    // A colour with two cells that see each other cannot be the truth.
    for (const int colour : {0, 1}) {
        bool clash = false;
        for (const int a : chain.cells) {
            for (const int b : chain.cells) {
                clash = clash || (a < b && colourOf[a] == colour && colourOf[b] == colour && grid.Sees(a, b));
            }
        }
        if (clash) {
            std::vector<CellDigit> eliminations;
            for (const int cell : chain.cells) {
                if (colourOf[cell] == colour) {
                    eliminations.push_back({cell, digit});
                }
            }
            return eliminations;
        }
    }
    std::vector<CellDigit> eliminations;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (!grid.HasCandidate(cell, digit) || colourOf[cell] >= 0) {
            continue;
        }
        std::array<bool, 2> sees{false, false};
        for (const int member : chain.cells) {
            sees[colourOf[member]] = sees[colourOf[member]] || grid.Sees(cell, member);
        }
        if (sees[0] && sees[1]) {
            eliminations.push_back({cell, digit});
        }
    }
    return eliminations;
}

// Depth-first search for XY-chains of exactly `length` cells that start at chain[0].
struct XYChainSearch {
    const CandidateGrid& grid;
    std::span<const int> bivalue;
    int length;
    // The digit to eliminate: the chain proves that one of its two ends holds it.
    int z;
    std::array<int, MaxXYChainCells> chain{};
    // Entry i is the digit shared by chain[i] and chain[i + 1].
    std::array<int, MaxXYChainCells> linkDigits{};
    int cells = 0;
    std::vector<CellDigit> eliminations;

    bool InChain(int cell) const
    {
        return std::find(chain.begin(), chain.begin() + cells, cell) != chain.begin() + cells;
    }

    // link: the digit the next cell must share with the last one.
    bool Extend(int link)
    {
        // If the first cell is not z, it holds its other digit, which forces the next cell to its
        // own other digit, and so on; link is the digit the last cell is forced to. With z = 1,
        // cells {1,2}, {2,3}, {3,1} pass on 2, then 3, then 1, which equals z, so either the first
        // or the last cell is 1.
        const int last = chain[cells - 1];
        if (cells == length) {
            if (link != z) {
                return false;
            }
            const std::array<int, 2> ends = {chain[0], last};
            eliminations = grid.EliminationsSeenByAll(z, ends);
            // The peer search leaves out just the two ends, so an inner cell that has z and sees
            // both must be dropped here.
            std::erase_if(eliminations, [this](const CellDigit& e) { return InChain(e.cell); });
            return !eliminations.empty();
        }
        for (const int next : bivalue) {
            if (!grid.HasCandidate(next, link) || !grid.Sees(last, next) || InChain(next)) {
                continue;
            }
            // The cell has exactly two candidates and link is one of them, so a single digit
            // remains.
            const int outDigit =
                CandidateMask::Lowest(static_cast<Mask>(grid.Candidates(next) & ~CandidateMask::Bit(link)));
            linkDigits[cells - 1] = link;
            chain[cells++] = next;
            if (Extend(outDigit)) {
                return true;
            }
            // Lowering the count is enough to take the cell back, as entries past it are not read.
            // On success the count stays, so the caller can read the whole chain.
            --cells;
        }
        return false;
    }
};

}  // namespace

std::optional<LogicStep> FindSimpleColouring(const CandidateGrid& grid)
{
    Links links;
    for (int digit = 0; digit < grid.Size(); ++digit) {
        FindStrongLinks(grid, digit, links);
        // Marks last for one digit and are shared by its chains, so each chain is coloured once,
        // from its lowest cell.
        Colours colourOf;
        colourOf.fill(-1);
        for (int start = 0; start < grid.CellCount(); ++start) {
            if (colourOf[start] >= 0 || links.count[start] == 0) {
                continue;
            }
            const Colouring chain = ColourFrom(links, start, colourOf);
            std::vector<CellDigit> eliminations = ColourEliminations(grid, chain, colourOf, digit);
            if (eliminations.empty()) {
                continue;
            }
            LogicStep step{Technique::SimpleColouring, {}, std::move(eliminations), chain.cells, {}, {digit}};
            for (const int house : chain.linkHouses) {
                step.houses.push_back(grid.HouseAt(house));
            }
            return step;
        }
    }
    return std::nullopt;
}

std::optional<LogicStep> FindXYChain(const CandidateGrid& grid)
{
    std::array<int, CandidateGrid::MaxCells> bivalueCells{};
    int bivalueCount = 0;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (CandidateMask::Count(grid.Candidates(cell)) == 2) {
            bivalueCells[bivalueCount++] = cell;
        }
    }
    const std::span<const int> bivalue(bivalueCells.data(), static_cast<std::size_t>(bivalueCount));
    // Trying lengths in rising order makes the chain found a shortest one that eliminates
    // something, at the price of searching the short prefixes again for each length.
    for (int length = 3; length <= MaxXYChainCells; ++length) {
        for (const int start : bivalue) {
            // Either candidate of the start can be the digit to eliminate; the other one then
            // leads to the second cell.
            for (Mask ends = grid.Candidates(start); ends != 0; ends = CandidateMask::WithoutLowest(ends)) {
                const int z = CandidateMask::Lowest(ends);
                XYChainSearch search{grid, bivalue, length, z, {}, {}, 0, {}};
                search.chain[0] = start;
                search.cells = 1;
                const int out =
                    CandidateMask::Lowest(static_cast<Mask>(grid.Candidates(start) & ~CandidateMask::Bit(z)));
                if (!search.Extend(out)) {
                    continue;
                }
                LogicStep step{Technique::XYChain, {}, std::move(search.eliminations), {}, {}, {z}};
                step.pattern.assign(search.chain.begin(), search.chain.begin() + search.cells);
                for (int i = 1; i < search.cells; ++i) {
                    // Neighbours in the chain see each other, which SharedHouse relies on when it
                    // falls through to the box.
                    step.houses.push_back(grid.SharedHouse(search.chain[i - 1], search.chain[i]));
                }
                // The eliminated digit stays first, followed by one link digit per pair of
                // neighbours: the example with z = 1 gives 1, 2, 3.
                step.digits.insert(step.digits.end(), search.linkDigits.begin(),
                                   search.linkDigits.begin() + search.cells - 1);
                return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ChainSteps

}  // namespace creator
