#include "creator/ChainSteps.h"

#include <algorithm>
#include <array>
#include <vector>

namespace creator {

namespace ChainSteps {
namespace {

using Mask = CandidateGrid::Mask;

// One digit's strong links: the pair of cells of every house where it has two places.
struct Links {
    std::vector<std::vector<int>> neighbours;  // by cell
    std::vector<std::vector<int>> houses;      // by cell: the house of each neighbour's link
};

Links StrongLinks(const CandidateGrid& grid, int digit)
{
    Links links{std::vector<std::vector<int>>(grid.CellCount()), std::vector<std::vector<int>>(grid.CellCount())};
    for (int house = 0; house < grid.HouseCount(); ++house) {
        const Mask positions = grid.PositionsOf(house, digit);
        if (CandidateMask::Count(positions) != 2) {
            continue;
        }
        const int a = grid.HouseCells(house)[CandidateMask::Lowest(positions)];
        const int b = grid.HouseCells(house)[CandidateMask::Lowest(CandidateMask::WithoutLowest(positions))];
        if (std::find(links.neighbours[a].begin(), links.neighbours[a].end(), b) != links.neighbours[a].end()) {
            continue;  // already linked through a row or column they share with this box
        }
        links.neighbours[a].push_back(b);
        links.houses[a].push_back(house);
        links.neighbours[b].push_back(a);
        links.houses[b].push_back(house);
    }
    return links;
}

struct Colouring {
    std::vector<int> cells;       // breadth-first from the first cell
    std::vector<int> colourOf;    // by cell: -1 outside, 0 or 1
    std::vector<int> linkHouses;  // each link's house once
};

Colouring ColourFrom(const Links& links, int start, std::vector<int>& colourOf)
{
    Colouring chain;
    colourOf[start] = 0;
    chain.cells.push_back(start);
    for (std::size_t next = 0; next < chain.cells.size(); ++next) {
        const int cell = chain.cells[next];
        for (std::size_t k = 0; k < links.neighbours[cell].size(); ++k) {
            const int other = links.neighbours[cell][k];
            if (colourOf[other] < 0) {
                colourOf[other] = 1 - colourOf[cell];
                chain.cells.push_back(other);
                chain.linkHouses.push_back(links.houses[cell][k]);
            }
        }
    }
    chain.colourOf = colourOf;
    return chain;
}

std::vector<CellDigit> ColourEliminations(const CandidateGrid& grid, const Colouring& chain, int digit)
{
    // A colour with two cells that see each other cannot be the truth.
    for (const int colour : {0, 1}) {
        bool clash = false;
        for (const int a : chain.cells) {
            for (const int b : chain.cells) {
                clash =
                    clash || (a < b && chain.colourOf[a] == colour && chain.colourOf[b] == colour && grid.Sees(a, b));
            }
        }
        if (clash) {
            std::vector<CellDigit> eliminations;
            for (const int cell : chain.cells) {
                if (chain.colourOf[cell] == colour) {
                    eliminations.push_back({cell, digit});
                }
            }
            return eliminations;
        }
    }
    std::vector<CellDigit> eliminations;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (!grid.HasCandidate(cell, digit) || chain.colourOf[cell] >= 0) {
            continue;
        }
        std::array<bool, 2> sees{false, false};
        for (const int member : chain.cells) {
            sees[chain.colourOf[member]] = sees[chain.colourOf[member]] || grid.Sees(cell, member);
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
    const std::vector<int>& bivalue;
    int length;
    int z;
    std::vector<int> chain;
    std::vector<int> linkDigits;
    std::vector<CellDigit> eliminations;

    // link: the digit the next cell must share with the last one.
    bool Extend(int link)
    {
        const int last = chain.back();
        if (static_cast<int>(chain.size()) == length) {
            if (link != z) {
                return false;
            }
            const std::array<int, 2> ends = {chain.front(), last};
            eliminations = grid.EliminationsSeenByAll(z, ends);
            std::erase_if(eliminations, [this](const CellDigit& e) {
                return std::find(chain.begin(), chain.end(), e.cell) != chain.end();
            });
            return !eliminations.empty();
        }
        for (const int next : bivalue) {
            if (!grid.HasCandidate(next, link) || !grid.Sees(last, next) ||
                std::find(chain.begin(), chain.end(), next) != chain.end()) {
                continue;
            }
            const int outDigit =
                CandidateMask::Lowest(static_cast<Mask>(grid.Candidates(next) & ~CandidateMask::Bit(link)));
            chain.push_back(next);
            linkDigits.push_back(link);
            if (Extend(outDigit)) {
                return true;
            }
            chain.pop_back();
            linkDigits.pop_back();
        }
        return false;
    }
};

}  // namespace

std::optional<LogicStep> FindSimpleColouring(const CandidateGrid& grid)
{
    for (int digit = 0; digit < grid.Size(); ++digit) {
        const Links links = StrongLinks(grid, digit);
        std::vector<int> colourOf(grid.CellCount(), -1);
        for (int start = 0; start < grid.CellCount(); ++start) {
            if (colourOf[start] >= 0 || links.neighbours[start].empty()) {
                continue;
            }
            std::vector<int> componentColours(grid.CellCount(), -1);
            const Colouring chain = ColourFrom(links, start, componentColours);
            for (const int cell : chain.cells) {
                colourOf[cell] = chain.colourOf[cell];
            }
            std::vector<CellDigit> eliminations = ColourEliminations(grid, chain, digit);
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
    std::vector<int> bivalue;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (CandidateMask::Count(grid.Candidates(cell)) == 2) {
            bivalue.push_back(cell);
        }
    }
    for (int length = 3; length <= MaxXYChainCells; ++length) {
        for (const int start : bivalue) {
            for (Mask ends = grid.Candidates(start); ends != 0; ends = CandidateMask::WithoutLowest(ends)) {
                const int z = CandidateMask::Lowest(ends);
                XYChainSearch search{grid, bivalue, length, z, {start}, {}, {}};
                const int out =
                    CandidateMask::Lowest(static_cast<Mask>(grid.Candidates(start) & ~CandidateMask::Bit(z)));
                if (!search.Extend(out)) {
                    continue;
                }
                LogicStep step{Technique::XYChain, {}, std::move(search.eliminations), search.chain, {}, {z}};
                for (std::size_t i = 1; i < search.chain.size(); ++i) {
                    step.houses.push_back(grid.SharedHouse(search.chain[i - 1], search.chain[i]));
                }
                step.digits.insert(step.digits.end(), search.linkDigits.begin(), search.linkDigits.end());
                return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ChainSteps

}  // namespace creator
