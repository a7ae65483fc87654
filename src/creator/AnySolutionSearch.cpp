#include "creator/AnySolutionSearch.h"

#include <algorithm>
#include <bit>
#include <span>

#include "creator/CandidateMask.h"
#include "creator/CreatorRun.h"

namespace creator {

using Mask = CandidateMask::Mask;

AnySolutionSearch::AnySolutionSearch(const WorkingBoard& board)
    : boxRows(board.BoxRows()), boxCols(board.BoxCols()), size(board.Size()), cellCount(board.CellCount())
{
    using Kind = WorkingBoard::UnitKind;
    for (int i = 0; i < size; ++i) {
        int kindIndex = 0;
        for (const Kind kind : {Kind::Row, Kind::Col, Kind::Box}) {
            const std::span<const uint8_t> cells = board.UnitCells(kind, i);
            std::copy(cells.begin(), cells.end(), houseCells[kindIndex * size + i].begin());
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
    Levels(const AnySolutionSearch& shape, CreatorRun& run)
        : shape(shape),
          run(run),
          size(FixedSize > 0 ? FixedSize : shape.size),
          all(static_cast<Mask>((1u << Size()) - 1u))
    {
    }

    SolveBoardResult Search(const WorkingBoard& board)
    {
        Position start{};
        if (!Load(board, start)) {
            return SolveBoardResult::Fail;
        }
        return Level(start);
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

    // The board's numbers and candidates; false when they contradict each other (a number
    // twice in a house, an empty cell without candidates). The board keeps its empty cells'
    // candidates clear of their peers' numbers; they are cleared here again all the same.
    bool Load(const WorkingBoard& board, Position& at)
    {
        pendingCount = 0;
        at.empty = 0;
        at.changedHouses = ~uint64_t{0};
        int placedBits = 0;
        for (int i = 0; i < Size(); ++i) {
            at.placed[i] = board.RowNumbers(i);
            at.placed[Size() + i] = board.ColNumbers(i);
            at.placed[2 * Size() + i] = board.BoxNumbers(i);
            placedBits += CandidateMask::Count(at.placed[i]) + CandidateMask::Count(at.placed[Size() + i]) +
                          CandidateMask::Count(at.placed[2 * Size() + i]);
        }
        const int cellCount = Size() * Size();
        for (int cell = 0; cell < cellCount; ++cell) {
            if (board.HasNumber(cell)) {
                at.candidates[cell] = 0;
                continue;
            }
            const auto& houses = shape.housesOf[cell];
            const Mask candidates =
                board.Candidates(cell) & all &
                static_cast<Mask>(~(at.placed[houses[0]] | at.placed[houses[1]] | at.placed[houses[2]]));
            if (candidates == 0) {
                return false;
            }
            if (CandidateMask::IsSingle(candidates)) {
                pending[pendingCount++] = static_cast<uint8_t>(cell);
            }
            at.candidates[cell] = candidates;
            for (Mask numbers = candidates; numbers != 0; numbers = CandidateMask::WithoutLowest(numbers)) {
                at.cellsWith[CandidateMask::Lowest(numbers)][cell >> 6] |= uint64_t{1} << (cell & 63);
            }
            ++at.empty;
        }
        // Each filled cell adds its number to three houses, unless a house has it twice.
        return placedBits == 3 * (cellCount - at.empty);
    }

    SolveBoardResult Level(Position& at)
    {
        run.CountStep();
        if (run.StopRequested()) {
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
                // A pending cell without candidates was filled since, as a hidden single.
                if (candidates != 0 && !Place(at, cell, CandidateMask::Lowest(candidates))) {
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
    // hidden single whose place another one took is a contradiction. Rows and columns are
    // read by index arithmetic, boxes through their cell lists.
    bool PlaceHiddenSingles(Position& at, bool& placedAny)
    {
        const uint64_t houses = at.changedHouses & shape.allHouses;
        at.changedHouses = 0;
        for (uint64_t left = houses; left != 0; left &= left - 1) {
            const int house = std::countr_zero(left);
            const auto& cells = shape.houseCells[house];
            Mask once = 0;
            Mask twice = 0;
            for (int i = 0; i < Size(); ++i) {
                const Mask candidates = at.candidates[cells[i]];
                twice |= once & candidates;
                once |= candidates;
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
    CreatorRun& run;
    const int size;
    const Mask all;
    // Cells left with one candidate, not yet filled; a cell gets there at most once.
    std::array<uint8_t, RoomSize * RoomSize> pending{};
    int pendingCount = 0;
};

SolveBoardResult AnySolutionSearch::Search(const WorkingBoard& board, CreatorRun& run) const
{
    if (size == 9) {
        return Levels<9>(*this, run).Search(board);
    }
    if (size == 6) {
        return Levels<6>(*this, run).Search(board);
    }
    return Levels<0>(*this, run).Search(board);
}

}  // namespace creator
