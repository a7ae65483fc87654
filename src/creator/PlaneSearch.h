#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "creator/BitCells.h"
#include "creator/CreatorRun.h"
#include "creator/SolveBoardResult.h"
#include "creator/WorkingBoard.h"

namespace creator {

// The backtracking search of BoardSolver on a compact copy of the board: one bit set of cells
// per digit (the empty cells that still have it as a candidate) and the set of empty cells,
// Words 64-bit words each, Digits digit planes. A level's state is then a few hundred bytes
// that are copied instead of undone, a placement is a handful of word operations, and the
// cells left with no candidate or with one are found for all cells at once by counting the
// planes bit-sliced (at least one candidate, at least two, at least three).
//
// The order of the search is fixed, so that a seed always draws the same numbers and finds the
// same solutions: the empty cells with the fewest candidates in board order, one draw among
// them, the candidates in ascending order, then the naked singles the guess reaches. Singles
// are placed a batch at a time; the order within does not matter, since placing a single only
// removes candidates: whatever order is taken, a cell ends without candidates in one exactly
// when it does in every other.
template <int Words, int Digits>
class PlaneSearch {
public:
    using Bits = std::array<uint64_t, Words>;

    PlaneSearch(const WorkingBoard& board, CreatorRun& run, bool canTimeout, bool onlyOneSolution)
        : board(board), run(run), canTimeout(canTimeout), onlyOneSolution(onlyOneSolution)
    {
        Load();
    }

    SolveBoardResult Search() { return SearchLevel(position); }

    // After a Search that succeeded without onlyOneSolution: the number the solution puts in
    // a cell that was empty when the search began.
    int SolutionAt(int cell) const { return solution[cell]; }

private:
    struct Position {
        Bits empty;
        std::array<Bits, Digits> planes;
    };

    void Load()
    {
        const WorkingBoard::CellBits& empty = board.EmptyCells();
        position = Position{};
        for (int w = 0; w < Words; ++w) {
            position.empty[w] = empty[w];
            for (uint64_t cells = empty[w]; cells != 0; cells &= cells - 1) {
                const int cell = w * 64 + std::countr_zero(cells);
                for (unsigned digits = board.Candidates(cell); digits != 0; digits &= digits - 1) {
                    position.planes[std::countr_zero(digits)][w] |= uint64_t{1} << (cell & 63);
                }
            }
        }
    }

    // Cells with at least one, two and three candidates.
    struct Counts {
        Bits one{};
        Bits two{};
        Bits three{};
    };

    static Counts Count(const Position& at)
    {
        Counts counts;
        for (int d = 0; d < Digits; ++d) {
            for (int w = 0; w < Words; ++w) {
                const uint64_t plane = at.planes[d][w];
                counts.three[w] |= counts.two[w] & plane;
                counts.two[w] |= counts.one[w] & plane;
                counts.one[w] |= plane;
            }
        }
        return counts;
    }

    void Place(Position& at, int cell, int digit)
    {
        solution[cell] = static_cast<int8_t>(digit);
        BitCells::Clear(at.empty, cell);
        for (int d = 0; d < Digits; ++d) {
            BitCells::Clear(at.planes[d], cell);
        }
        TakeFromPeers(at, cell, digit);
    }

    void TakeFromPeers(Position& at, int cell, int digit)
    {
        const WorkingBoard::CellBits& peers = board.PeerBits(cell);
        for (int w = 0; w < Words; ++w) {
            at.planes[digit][w] &= ~peers[w];
        }
    }

    // Places the naked singles a guess at `cell` leads to: a single counts once it sees a cell
    // placed since the guess (the guess or another such single); a single the guess does not
    // reach is left for a later level's draw, which is part of the fixed order. False when an
    // empty cell is left without candidates.
    bool PropagateSingles(Position& at, int cell)
    {
        Bits reach = PeersOf(cell);
        for (;;) {
            Bits one{};
            Bits two{};
            for (int d = 0; d < Digits; ++d) {
                for (int w = 0; w < Words; ++w) {
                    const uint64_t plane = at.planes[d][w];
                    two[w] |= one[w] & plane;
                    one[w] |= plane;
                }
            }
            uint64_t dead = 0;
            Bits singles{};
            for (int w = 0; w < Words; ++w) {
                dead |= at.empty[w] & ~one[w];
                singles[w] = one[w] & ~two[w] & reach[w];
            }
            if (dead != 0) {
                return false;
            }
            if (BitCells::None(singles)) {
                return true;
            }
            PlaceSingles(at, singles, reach);
        }
    }

    Bits PeersOf(int cell) const
    {
        Bits peers;
        for (int w = 0; w < Words; ++w) {
            peers[w] = board.PeerBits(cell)[w];
        }
        return peers;
    }

    // A single taken out of its plane by an earlier single of the same batch (two singles of
    // one digit that see each other) is left without candidates: the next round finds it.
    // A single's digit is the sum of d over the planes that hold it, read without a branch per
    // plane.
    void PlaceSingles(Position& at, const Bits& singles, Bits& reach)
    {
        for (int w = 0; w < Words; ++w) {
            for (uint64_t cells = singles[w]; cells != 0; cells &= cells - 1) {
                const int bit = std::countr_zero(cells);
                int digit = 0;
                for (int d = 1; d < Digits; ++d) {
                    digit += d * static_cast<int>(at.planes[d][w] >> bit & 1u);
                }
                if ((at.planes[digit][w] >> bit & 1u) == 0) {
                    continue;
                }
                const int placed = w * 64 + bit;
                solution[placed] = static_cast<int8_t>(digit);
                BitCells::Clear(at.empty, placed);
                BitCells::Clear(at.planes[digit], placed);
                TakeFromPeers(at, placed, digit);
                for (int v = 0; v < Words; ++v) {
                    reach[v] |= board.PeerBits(placed)[v];
                }
            }
        }
    }

    // The empty cells with the fewest candidates, when that is three or more: counted cell by
    // cell, which only the first levels of a search on a nearly empty board need.
    static Bits FewestByCounting(const Position& at)
    {
        Bits fewest{};
        int fewestCount = Digits + 1;
        for (int w = 0; w < Words; ++w) {
            for (uint64_t cells = at.empty[w]; cells != 0; cells &= cells - 1) {
                const int bit = std::countr_zero(cells);
                int count = 0;
                for (int d = 0; d < Digits; ++d) {
                    count += static_cast<int>(at.planes[d][w] >> bit & 1u);
                }
                if (count < fewestCount) {
                    fewest = Bits{};
                    fewestCount = count;
                }
                if (count == fewestCount) {
                    fewest[w] |= uint64_t{1} << bit;
                }
            }
        }
        return fewest;
    }

    static Bits Fewest(const Position& at, const Counts& counts)
    {
        Bits fewest{};
        for (int w = 0; w < Words; ++w) {
            fewest[w] = counts.one[w] & ~counts.two[w];
        }
        if (!BitCells::None(fewest)) {
            return fewest;
        }
        for (int w = 0; w < Words; ++w) {
            fewest[w] = counts.two[w] & ~counts.three[w];
        }
        return BitCells::None(fewest) ? FewestByCounting(at) : fewest;
    }

    // The cell of the set the run's draw picks, counting in board order.
    int DrawCell(const Bits& cells)
    {
        int total = 0;
        for (int w = 0; w < Words; ++w) {
            total += std::popcount(cells[w]);
        }
        int k = run.Draw(0, total);
        for (int w = 0;; ++w) {
            const int inWord = std::popcount(cells[w]);
            if (k < inWord) {
                uint64_t bits = cells[w];
                for (; k > 0; --k) {
                    bits &= bits - 1;
                }
                return w * 64 + std::countr_zero(bits);
            }
            k -= inWord;
        }
    }

    SolveBoardResult SearchLevel(Position& at)
    {
        run.CountStep();
        if (run.StopRequested() || (canTimeout && run.TimedOut())) {
            return SolveBoardResult::FailAll;
        }
        const Counts counts = Count(at);
        uint64_t dead = 0;
        uint64_t empty = 0;
        for (int w = 0; w < Words; ++w) {
            dead |= at.empty[w] & ~counts.one[w];
            empty |= at.empty[w];
        }
        if (dead != 0) {
            return SolveBoardResult::Fail;
        }
        if (empty == 0) {
            return SolveBoardResult::Success;
        }
        const int target = DrawCell(Fewest(at, counts));
        unsigned tries = 0;
        for (int d = 0; d < Digits; ++d) {
            tries |= static_cast<unsigned>(BitCells::Has(at.planes[d], target)) << d;
        }
        const Position saved = at;
        bool found = false;
        for (; tries != 0; tries &= tries - 1) {
            Place(at, target, std::countr_zero(tries));
            const SolveBoardResult result = PropagateSingles(at, target) ? SearchLevel(at) : SolveBoardResult::Fail;
            if (result == SolveBoardResult::Success && !onlyOneSolution) {
                return SolveBoardResult::Success;
            }
            at = saved;
            if (result == SolveBoardResult::FailAll) {
                return SolveBoardResult::FailAll;
            }
            if (result == SolveBoardResult::Success) {
                if (found) {
                    return SolveBoardResult::FailAll;  // a second solution
                }
                found = true;
            }
        }
        return found ? SolveBoardResult::Success : SolveBoardResult::Fail;
    }

    const WorkingBoard& board;
    CreatorRun& run;
    const bool canTimeout;
    const bool onlyOneSolution;
    Position position;
    std::array<int8_t, WorkingBoard::MaxCells> solution{};
};

}  // namespace creator
