#include "creator/XChainSteps.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace creator {

namespace XChainSteps {
namespace {

struct StrongLink {
    int a;
    int b;
    int house;
};

// The digit's strong links, each pair of cells once, in the first house that holds both
// (rows, then columns, then boxes).
std::vector<StrongLink> StrongLinks(const CandidateGrid& grid, int digit)
{
    std::vector<StrongLink> links;
    for (int house = 0; house < grid.HouseCount(); ++house) {
        const CandidateGrid::Mask positions = grid.PositionsOf(house, digit);
        if (CandidateMask::Count(positions) != 2) {
            continue;
        }
        const int a = grid.HouseCells(house)[CandidateMask::Lowest(positions)];
        const int b = grid.HouseCells(house)[CandidateMask::Lowest(CandidateMask::WithoutLowest(positions))];
        const bool known =
            std::any_of(links.begin(), links.end(), [&](const StrongLink& l) { return l.a == a && l.b == b; });
        if (!known) {
            links.push_back({a, b, house});
        }
    }
    return links;
}

// The digit's candidates, outside the chain, in the cells that see both ends.
std::vector<CellDigit> EndEliminations(const CandidateGrid& grid, int digit, const std::vector<int>& chain)
{
    const std::array<int, 2> ends = {chain.front(), chain.back()};
    std::vector<CellDigit> eliminations = grid.EliminationsSeenByAll(digit, ends);
    std::erase_if(eliminations,
                  [&](const CellDigit& e) { return std::find(chain.begin(), chain.end(), e.cell) != chain.end(); });
    return eliminations;
}

LogicStep ChainStep(Technique technique, int digit, std::vector<int> chain, std::vector<House> houses,
                    std::vector<CellDigit> eliminations)
{
    return LogicStep{technique, {}, std::move(eliminations), std::move(chain), std::move(houses), {digit}};
}

// The name of the four-cell chain a = b - c = d whose strong links lie in `first` and `last`
// and whose weak link lies in `weak`.
Technique ShortChainShape(HouseKind first, HouseKind weak, HouseKind last)
{
    const bool lines = first != HouseKind::Box && last != HouseKind::Box;
    if (lines && first == last && weak != HouseKind::Box && weak != first) {
        return Technique::Skyscraper;
    }
    if (lines && first != last && weak == HouseKind::Box) {
        return Technique::TwoStringKite;
    }
    return Technique::TurbotFish;
}

// The first four-cell chain of the shape that removes something.
std::optional<LogicStep> FindShortChain(const CandidateGrid& grid, Technique shape)
{
    for (int digit = 0; digit < grid.Size(); ++digit) {
        const std::vector<StrongLink> links = StrongLinks(grid, digit);
        for (const StrongLink& first : links) {
            for (const StrongLink& last : links) {
                if (&first == &last) {
                    continue;
                }
                for (const auto& [a, b] : {std::pair{first.a, first.b}, std::pair{first.b, first.a}}) {
                    for (const auto& [c, d] : {std::pair{last.a, last.b}, std::pair{last.b, last.a}}) {
                        if (c == a || c == b || d == a || d == b || !grid.Sees(b, c)) {
                            continue;
                        }
                        const House weak = grid.SharedHouse(b, c);
                        const House firstHouse = grid.HouseAt(first.house);
                        const House lastHouse = grid.HouseAt(last.house);
                        if (ShortChainShape(firstHouse.kind, weak.kind, lastHouse.kind) != shape) {
                            continue;
                        }
                        std::vector<int> chain = {a, b, c, d};
                        std::vector<CellDigit> eliminations = EndEliminations(grid, digit, chain);
                        if (!eliminations.empty()) {
                            return ChainStep(shape, digit, std::move(chain), {firstHouse, weak, lastHouse},
                                             std::move(eliminations));
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Breadth-first search over "the cell holds the digit" (on) and "does not" (off) from one
// start assumed off: a strong link turns an off cell's partner on, a weak link turns an on
// cell's peers off. Every on cell reached is a chain's far end; breadth first, each by its
// shortest chain.
struct ChainSearch {
    const CandidateGrid& grid;
    int digit;
    std::array<std::array<uint8_t, 3>, CandidateGrid::MaxCells> partners{};
    std::array<std::array<uint8_t, 3>, CandidateGrid::MaxCells> partnerHouses{};
    std::array<uint8_t, CandidateGrid::MaxCells> partnerCount{};
    // By cell, for the current start: links from the start (-1 not reached) and the cell
    // before it on the chain, reached on and off.
    std::array<int8_t, CandidateGrid::MaxCells> onLinks{};
    std::array<int8_t, CandidateGrid::MaxCells> offLinks{};
    std::array<uint8_t, CandidateGrid::MaxCells> onFrom{};
    std::array<uint8_t, CandidateGrid::MaxCells> offFrom{};
    std::array<uint8_t, CandidateGrid::MaxCells> onHouse{};

    ChainSearch(const CandidateGrid& grid, int digit) : grid(grid), digit(digit)
    {
        for (const StrongLink& link : StrongLinks(grid, digit)) {
            AddPartner(link.a, link.b, link.house);
            AddPartner(link.b, link.a, link.house);
        }
    }

    void AddPartner(int cell, int partner, int house)
    {
        partnerHouses[cell][partnerCount[cell]] = static_cast<uint8_t>(house);
        partners[cell][partnerCount[cell]++] = static_cast<uint8_t>(partner);
    }

    bool HasPartner(int cell) const { return partnerCount[cell] > 0; }

    // Every state reached within maxLinks links of the start, in breadth-first order; the on
    // cells among them are the chain ends.
    std::vector<int> Search(int start, int maxLinks)
    {
        onLinks.fill(-1);
        offLinks.fill(-1);
        offLinks[start] = 0;
        std::vector<int> queue = {start};  // a state: cell * 2 + (1 when on)
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int cell = queue[next] / 2;
            const bool on = queue[next] % 2 == 1;
            const int links = on ? onLinks[cell] : offLinks[cell];
            if (links >= maxLinks) {
                continue;
            }
            if (!on) {
                for (int k = 0; k < partnerCount[cell]; ++k) {
                    const int partner = partners[cell][k];
                    if (onLinks[partner] < 0) {
                        onLinks[partner] = static_cast<int8_t>(links + 1);
                        onFrom[partner] = static_cast<uint8_t>(cell);
                        onHouse[partner] = partnerHouses[cell][k];
                        queue.push_back(partner * 2 + 1);
                    }
                }
                continue;
            }
            for (const uint8_t peer : grid.Peers(cell)) {
                // Only a peer with a strong link can carry the chain on.
                if (grid.HasCandidate(peer, digit) && HasPartner(peer) && offLinks[peer] < 0) {
                    offLinks[peer] = static_cast<int8_t>(links + 1);
                    offFrom[peer] = static_cast<uint8_t>(cell);
                    queue.push_back(peer * 2);
                }
            }
        }
        return queue;
    }

    // The chain from the start to an on end and its links' houses; empty when it passes a
    // cell twice (both on and off).
    std::vector<int> ChainTo(int end, std::vector<House>& houses) const
    {
        std::vector<int> chain;
        houses.clear();
        int cell = end;
        bool on = true;
        for (int links = onLinks[end]; links >= 0; --links) {
            chain.push_back(cell);
            if (links == 0) {
                break;
            }
            const int before = on ? onFrom[cell] : offFrom[cell];
            houses.push_back(on ? grid.HouseAt(onHouse[cell]) : grid.SharedHouse(before, cell));
            cell = before;
            on = !on;
        }
        std::reverse(chain.begin(), chain.end());
        std::reverse(houses.begin(), houses.end());
        std::vector<int> sorted = chain;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
            chain.clear();
        }
        return chain;
    }
};

}  // namespace

std::optional<LogicStep> FindSkyscraper(const CandidateGrid& grid)
{
    return FindShortChain(grid, Technique::Skyscraper);
}

std::optional<LogicStep> FindTwoStringKite(const CandidateGrid& grid)
{
    return FindShortChain(grid, Technique::TwoStringKite);
}

std::optional<LogicStep> FindTurbotFish(const CandidateGrid& grid)
{
    return FindShortChain(grid, Technique::TurbotFish);
}

std::optional<LogicStep> FindXChain(const CandidateGrid& grid)
{
    constexpr int MinLinks = 5;  // four cells are the named short chains
    std::optional<LogicStep> best;
    int bestLinks = MaxXChainCells;  // a chain of n cells has n - 1 links
    for (int digit = 0; digit < grid.Size(); ++digit) {
        ChainSearch search(grid, digit);
        for (int start = 0; start < grid.CellCount(); ++start) {
            if (!grid.HasCandidate(start, digit) || !search.HasPartner(start)) {
                continue;
            }
            for (const int state : search.Search(start, bestLinks - 1)) {
                const int end = state / 2;
                const int links = search.onLinks[end];
                if (state % 2 == 0 || end == start || links < MinLinks || links >= bestLinks) {
                    continue;
                }
                std::vector<House> houses;
                std::vector<int> chain = search.ChainTo(end, houses);
                if (chain.empty()) {
                    continue;
                }
                std::vector<CellDigit> eliminations = EndEliminations(grid, digit, chain);
                if (eliminations.empty()) {
                    continue;
                }
                best =
                    ChainStep(Technique::XChain, digit, std::move(chain), std::move(houses), std::move(eliminations));
                bestLinks = links;
                break;  // breadth first: later ends of this start are no shorter
            }
        }
    }
    return best;
}

}  // namespace XChainSteps

}  // namespace creator
