#include "creator/AnySolutionSearch.h"

#include <algorithm>
#include <bit>
#include <span>

#include "creator/BitCells.h"
#include "creator/CandidateMask.h"
#include "creator/CreatorRun.h"

namespace creator {

using Mask = CandidateMask::Mask;

AnySolutionSearch::AnySolutionSearch(const WorkingBoard& board) : size(board.Size()), cellCount(board.CellCount())
{
    using Kind = WorkingBoard::UnitKind;
    for (int i = 0; i < size; ++i) {
        int kindIndex = 0;
        for (const Kind kind : {Kind::Row, Kind::Col, Kind::Box}) {
            const int house = kindIndex * size + i;
            const std::span<const uint8_t> cells = board.UnitCells(kind, i);
            std::copy(cells.begin(), cells.end(), houseCells[house].begin());
            for (const uint8_t cell : cells) {
                BitCells::Set(houseCellBits[house], cell);
            }
            ++kindIndex;
        }
    }
    for (int cell = 0; cell < cellCount; ++cell) {
        housesOf[cell] = {static_cast<uint8_t>(board.RowOf(cell)), static_cast<uint8_t>(size + board.ColOf(cell)),
                          static_cast<uint8_t>(2 * size + board.BoxOf(cell))};
        peerBits[cell] = board.PeerBits(cell);
        for (const uint8_t house : housesOf[cell]) {
            houseBitsOf[cell] |= uint64_t{1} << house;
        }
    }
    allHouses = (uint64_t{1} << (3 * size)) - 1;
}

// One search. FixedSize is the board's size when the search is compiled for it (the loops
// over a house and the copies of a level then have fixed lengths), 0 for a size read at run
// time with room for the largest board.
//
// A level's position is copied for each guess rather than undone. It holds every empty cell's
// candidates, for the hidden singles of a house and the choice of a guess, and the same as one
// set of cells per number, so that placing a number visits only the peers that lose it. An
// empty cell keeps its candidates, a filled cell none: an empty cell losing its last candidate
// fails the guess at once, so between placements "no candidates" means "filled".
template <int FixedSize>
class AnySolutionSearch::Levels {
public:
    Levels(const AnySolutionSearch& shape, CreatorRun* run)
        : shape(shape),
          run(run),
          size(FixedSize > 0 ? FixedSize : shape.size),
          all(static_cast<Mask>((1u << Size()) - 1u))
    {
    }

    SolveBoardResult Search(const Tracked& from)
    {
        if (from.contradicts) {
            return SolveBoardResult::Fail;
        }
        Position start;
        Enter(from, start);
        return Level(start);
    }

    SolveBoardResult SearchWithOtherNumber(const Tracked& from, int cell)
    {
        const int number = from.numbers[cell];
        if (from.contradicts) {
            Tracked other = from;  // emptying the cell may end the contradiction
            EmptyByBuilding(other, cell, static_cast<Mask>(all & ~CandidateMask::Bit(number)));
            return Search(other);
        }
        // Most cells a removal tries still see every other number: settled before any copy.
        // (its own number counts as placed in its houses).
        if (FreeNumbers(from.placed, cell) == 0) {
            return SolveBoardResult::Fail;
        }
        Position start;
        Enter(from, start);
        EmptyCell(start, cell, number);
        const Mask others = start.candidates[cell] & static_cast<Mask>(~CandidateMask::Bit(number));
        if (others == 0 || OnlyPlaceInAHouse(start, cell, number)) {
            return SolveBoardResult::Fail;  // the number is forced there: nothing to search
        }
        start.candidates[cell] = others;
        BitCells::Clear(start.cellsWith[number], cell);
        if (CandidateMask::IsSingle(others)) {
            pending[pendingCount++] = static_cast<uint8_t>(cell);
        }
        return Level(start);
    }

    void EmptyTrackedCell(Tracked& tracked, int cell)
    {
        if (tracked.contradicts) {
            EmptyByBuilding(tracked, cell, all);
            return;
        }
        const int number = tracked.numbers[cell];
        tracked.numbers[cell] = -1;
        EmptyCell(tracked, cell, number);
        // The list keeps the cells that got a number back: each search checks its singles.
        if (CandidateMask::IsSingle(tracked.candidates[cell])) {
            tracked.singles[tracked.singleCount++] = static_cast<uint8_t>(cell);
        }
    }

    // Empties a cell of a position that contradicts itself, where the numbers placed in a house
    // do not tell how many copies it holds: the cell gets the given candidates and its empty
    // peers its number back, then the position is built again (which clears them of every
    // number a peer still holds).
    void EmptyByBuilding(Tracked& tracked, int cell, Mask candidates) const
    {
        const Mask bit = CandidateMask::Bit(tracked.numbers[cell]);
        tracked.numbers[cell] = -1;
        tracked.candidates[cell] = candidates;
        const WorkingBoard::CellBits& peers = shape.peerBits[cell];
        for (int w = 0; w < Words; ++w) {
            for (uint64_t left = peers[w]; left != 0; left &= left - 1) {
                const int peer = w * 64 + std::countr_zero(left);
                if (tracked.numbers[peer] < 0) {
                    tracked.candidates[peer] |= bit;
                }
            }
        }
        Build(tracked);
    }

    // The rest of the tracked position from its numbers and the candidates of its empty cells:
    // those are cleared of their peers' numbers (a caller's narrower candidates stay narrower).
    // A number twice in a house or an empty cell without candidates contradicts.
    void Build(Tracked& tracked) const
    {
        const int cellCount = Size() * Size();
        tracked.placed.fill(0);
        tracked.contradicts = false;
        for (int cell = 0; cell < cellCount; ++cell) {
            if (tracked.numbers[cell] < 0) {
                continue;
            }
            const Mask bit = CandidateMask::Bit(tracked.numbers[cell]);
            for (const uint8_t house : shape.housesOf[cell]) {
                tracked.contradicts |= (tracked.placed[house] & bit) != 0;
                tracked.placed[house] |= bit;
            }
        }
        tracked.empty = 0;
        tracked.cellsWith = {};
        for (int cell = 0; cell < cellCount; ++cell) {
            if (tracked.numbers[cell] >= 0) {
                tracked.candidates[cell] = 0;
                continue;
            }
            tracked.candidates[cell] &= FreeNumbers(tracked.placed, cell);
            tracked.contradicts |= tracked.candidates[cell] == 0;
            AddToCellsWith(tracked.cellsWith, cell, tracked.candidates[cell]);
            ++tracked.empty;
        }
        ListSingles(tracked);
    }

private:
    static constexpr int RoomSize = FixedSize > 0 ? FixedSize : WorkingBoard::MaxSize;
    static constexpr int Words = (RoomSize * RoomSize + 63) / 64;
    using Cells = std::array<uint64_t, Words>;

    struct Position {
        std::array<Mask, RoomSize * RoomSize> candidates;
        std::array<Cells, RoomSize> cellsWith;  // [n]: the empty cells with candidate n
        std::array<Mask, 3 * RoomSize> placed;  // the numbers placed in each house
        int empty;
        uint64_t changedHouses;  // houses whose cells lost candidates since they were last scanned
    };

    // The numbers no peer of the cell holds.
    template <typename Placed>
    Mask FreeNumbers(const Placed& placed, int cell) const
    {
        const auto& houses = shape.housesOf[cell];
        return static_cast<Mask>(all & ~(placed[houses[0]] | placed[houses[1]] | placed[houses[2]]));
    }

    template <typename CellsWith>
    static void AddToCellsWith(CellsWith& cellsWith, int cell, Mask numbers)
    {
        for (; numbers != 0; numbers = CandidateMask::WithoutLowest(numbers)) {
            BitCells::Set(cellsWith[CandidateMask::Lowest(numbers)], cell);
        }
    }

    void ListSingles(Tracked& tracked) const
    {
        tracked.singleCount = 0;
        for (int cell = 0; cell < Size() * Size(); ++cell) {
            if (CandidateMask::IsSingle(tracked.candidates[cell])) {
                tracked.singles[tracked.singleCount++] = static_cast<uint8_t>(cell);
            }
        }
    }

    // A level's position from the tracked one; its singles wait to be placed, and every house
    // is yet to be looked at for hidden singles.
    void Enter(const Tracked& from, Position& at)
    {
        const int cellCount = Size() * Size();
        std::copy_n(from.candidates.begin(), cellCount, at.candidates.begin());
        for (int number = 0; number < Size(); ++number) {
            std::copy_n(from.cellsWith[number].begin(), Words, at.cellsWith[number].begin());
        }
        std::copy_n(from.placed.begin(), 3 * Size(), at.placed.begin());
        at.empty = from.empty;
        at.changedHouses = shape.allHouses;
        pendingCount = from.singleCount;
        std::copy_n(from.singles.begin(), from.singleCount, pending.begin());
    }

    // True when some house of the cell has no other place for the number.
    bool OnlyPlaceInAHouse(const Position& at, int cell, int number) const
    {
        const Cells& with = at.cellsWith[number];
        for (const uint8_t house : shape.housesOf[cell]) {
            uint64_t elsewhere = 0;
            for (int w = 0; w < Words; ++w) {
                const uint64_t self = w == cell >> 6 ? uint64_t{1} << (cell & 63) : 0;
                elsewhere |= with[w] & shape.houseCellBits[house][w] & ~self;
            }
            if (elsewhere == 0) {
                return true;
            }
        }
        return false;
    }

    // Takes the number out of a filled cell of a level's position or the tracked one: the cell
    // gets every number no peer holds, and each empty peer that sees no other copy of the
    // number gets it back.
    template <typename At>
    void EmptyCell(At& at, int cell, int number) const
    {
        const Mask bit = CandidateMask::Bit(number);
        for (const uint8_t house : shape.housesOf[cell]) {
            at.placed[house] &= static_cast<Mask>(~bit);
        }
        const WorkingBoard::CellBits& peers = shape.peerBits[cell];
        for (int w = 0; w < Words; ++w) {
            for (uint64_t left = peers[w]; left != 0; left &= left - 1) {
                const int peer = w * 64 + std::countr_zero(left);
                if (at.candidates[peer] != 0 && (FreeNumbers(at.placed, peer) & bit) != 0) {
                    at.candidates[peer] |= bit;
                    at.cellsWith[number][w] |= left & (~left + 1);
                }
            }
        }
        at.candidates[cell] = FreeNumbers(at.placed, cell);
        AddToCellsWith(at.cellsWith, cell, at.candidates[cell]);
        ++at.empty;
    }

    SolveBoardResult Level(Position& at)
    {
        run->CountStep();
        if (run->StopRequested()) {
            return SolveBoardResult::FailAll;
        }
        if (!PlaceSingles(at)) {
            return SolveBoardResult::Fail;
        }
        if (at.empty == 0) {
            return SolveBoardResult::Success;
        }
        const int cell = FewestCandidates(at);
        for (Mask tries = at.candidates[cell];;) {
            const int number = CandidateMask::Lowest(tries);
            tries = CandidateMask::WithoutLowest(tries);
            pendingCount = 0;
            if (tries == 0) {  // the last guess needs no copy
                return Place(at, cell, number) ? Level(at) : SolveBoardResult::Fail;
            }
            Position guess = at;
            if (Place(guess, cell, number)) {
                const SolveBoardResult result = Level(guess);
                if (result != SolveBoardResult::Fail) {
                    return result;
                }
            }
        }
    }

    // Fills the cell; its peers lose the number, and those left with one candidate wait in
    // pending. False when a peer is left with none.
    bool Place(Position& at, int cell, int number)
    {
        const Mask bit = CandidateMask::Bit(number);
        const uint64_t cellBit = uint64_t{1} << (cell & 63);
        for (Mask numbers = at.candidates[cell]; numbers != 0; numbers = CandidateMask::WithoutLowest(numbers)) {
            at.cellsWith[CandidateMask::Lowest(numbers)][cell >> 6] &= ~cellBit;
        }
        at.candidates[cell] = 0;
        --at.empty;
        for (const uint8_t house : shape.housesOf[cell]) {
            at.placed[house] |= bit;
        }
        at.changedHouses |= shape.houseBitsOf[cell];
        Cells& with = at.cellsWith[number];
        const WorkingBoard::CellBits& peers = shape.peerBits[cell];
        for (int w = 0; w < Words; ++w) {
            const uint64_t losing = with[w] & peers[w];
            with[w] &= ~losing;
            for (uint64_t left = losing; left != 0; left &= left - 1) {
                const int peer = w * 64 + std::countr_zero(left);
                Mask& candidates = at.candidates[peer];
                candidates &= static_cast<Mask>(~bit);
                if (candidates == 0) {
                    return false;
                }
                at.changedHouses |= shape.houseBitsOf[peer];
                if (CandidateMask::IsSingle(candidates)) {
                    pending[pendingCount++] = static_cast<uint8_t>(peer);
                }
            }
        }
        return true;
    }

    // Naked singles first, then a round of hidden singles over every house, until neither
    // finds more. False on a contradiction.
    bool PlaceSingles(Position& at)
    {
        for (;;) {
            while (pendingCount > 0) {
                const int cell = pending[--pendingCount];
                const Mask candidates = at.candidates[cell];
                // A pending cell may have been filled since, as a hidden single, or (one of the
                // tracked position's) have got a number back from a cell emptied.
                if (CandidateMask::IsSingle(candidates) && !Place(at, cell, CandidateMask::Lowest(candidates))) {
                    return false;
                }
            }
            if (at.empty == 0) {
                return true;
            }
            bool placedAny = false;
            if (!PlaceHiddenSingles(at, placedAny)) {
                return false;
            }
            if (!placedAny) {
                return true;
            }
        }
    }

    // Every number a house still lacks needs a place in it; one with a single place is placed
    // there. Within a house only its own hidden singles are placed (naked singles wait), so a
    // hidden single whose place another one took is a contradiction.
    bool PlaceHiddenSingles(Position& at, bool& placedAny)
    {
        const uint64_t houses = at.changedHouses & shape.allHouses;
        at.changedHouses = 0;
        for (uint64_t left = houses; left != 0; left &= left - 1) {
            const int house = std::countr_zero(left);
            Mask once = 0;
            Mask twice = 0;
            if (house < 2 * Size()) {  // a row or a column: cells a fixed step apart
                const int first = house < Size() ? house * Size() : house - Size();
                const int step = house < Size() ? 1 : Size();
                for (int i = 0; i < Size(); ++i) {
                    const Mask candidates = at.candidates[first + i * step];
                    twice |= once & candidates;
                    once |= candidates;
                }
            } else {
                const auto& cells = shape.houseCells[house];
                for (int i = 0; i < Size(); ++i) {
                    const Mask candidates = at.candidates[cells[i]];
                    twice |= once & candidates;
                    once |= candidates;
                }
            }
            if (!PlaceHiddenSinglesIn(at, house, once, twice, placedAny)) {
                return false;
            }
        }
        return true;
    }

    // once: the numbers with a place in the house, twice: those with two or more.
    bool PlaceHiddenSinglesIn(Position& at, int house, Mask once, Mask twice, bool& placedAny)
    {
        if ((once | at.placed[house]) != all) {
            return false;
        }
        for (Mask hidden = once & static_cast<Mask>(~twice); hidden != 0;
             hidden = CandidateMask::WithoutLowest(hidden)) {
            const int number = CandidateMask::Lowest(hidden);
            const int cell = PlaceOf(at, shape.houseCells[house], CandidateMask::Bit(number));
            if (cell < 0 || !Place(at, cell, number)) {
                return false;
            }
            placedAny = true;
        }
        return true;
    }

    int PlaceOf(const Position& at, const std::array<uint8_t, WorkingBoard::MaxSize>& cells, Mask bit) const
    {
        for (int i = 0; i < Size(); ++i) {
            if ((at.candidates[cells[i]] & bit) != 0) {
                return cells[i];
            }
        }
        return -1;
    }

    // The first empty cell in board order with the fewest candidates (two is the fewest left
    // once the singles are placed).
    int FewestCandidates(const Position& at) const
    {
        const int cellCount = Size() * Size();
        int fewest = -1;
        int fewestCount = Size() + 1;
        for (int cell = 0; cell < cellCount; ++cell) {
            const Mask candidates = at.candidates[cell];
            if (candidates == 0) {
                continue;
            }
            const int count = CandidateMask::Count(candidates);
            if (count < fewestCount) {
                fewest = cell;
                fewestCount = count;
                if (count <= 2) {
                    break;
                }
            }
        }
        return fewest;
    }

    // The board's Size(), a constant when compiled for it.
    int Size() const { return FixedSize > 0 ? FixedSize : size; }

    const AnySolutionSearch& shape;
    CreatorRun* run;  // null when nothing is searched
    const int size;
    const Mask all;
    // Cells left with one candidate, not yet filled: the tracked position's singles, then each
    // cell once when it gets down to one.
    std::array<uint8_t, 2 * RoomSize * RoomSize> pending{};
    int pendingCount = 0;
};

// The levels are sized for the board: 9 x 9 and 6 x 6 boards get their own, every other shape
// the largest.
template <typename Action>
auto AnySolutionSearch::WithLevels(CreatorRun* run, Action action) const
{
    if (size == 9) {
        Levels<9> levels(*this, run);
        return action(levels);
    }
    if (size == 6) {
        Levels<6> levels(*this, run);
        return action(levels);
    }
    Levels<0> levels(*this, run);
    return action(levels);
}

void AnySolutionSearch::SetPosition(const WorkingBoard& board)
{
    for (int cell = 0; cell < cellCount; ++cell) {
        tracked.numbers[cell] = static_cast<int8_t>(board.Number(cell));
        tracked.candidates[cell] = board.Candidates(cell);
    }
    WithLevels(nullptr, [this](auto& levels) { levels.Build(tracked); });
}

void AnySolutionSearch::EmptyCell(int cell)
{
    WithLevels(nullptr, [this, cell](auto& levels) { levels.EmptyTrackedCell(tracked, cell); });
}

SolveBoardResult AnySolutionSearch::Search(CreatorRun& run) const
{
    return WithLevels(&run, [this](auto& levels) { return levels.Search(tracked); });
}

SolveBoardResult AnySolutionSearch::SearchWithOtherNumber(int cell, CreatorRun& run) const
{
    return WithLevels(&run, [this, cell](auto& levels) { return levels.SearchWithOtherNumber(tracked, cell); });
}

}  // namespace creator
