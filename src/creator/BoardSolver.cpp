#include "creator/BoardSolver.h"

#include <array>
#include <bit>
#include <cstdint>

#include "creator/CreatorRun.h"
#include "creator/WorkingBoard.h"

namespace creator {

BoardSolver::BoardSolver(WorkingBoard& board, CreatorRun& run) : board(board), run(run) {}

// Naked singles that follow from a placement: only the peers of a cell that was just filled
// can be left with one candidate (or none), so the peers of each placement are looked at, and
// the peers of each single it makes in turn. False as soon as a peer is left without any
// candidate: the placement leads to no solution.
bool BoardSolver::PropagateSingles(int placed)
{
    std::array<uint8_t, WorkingBoard::MaxCells> filled;
    int pending = 0;
    filled[pending++] = static_cast<uint8_t>(placed);
    while (pending > 0) {
        for (const uint8_t peer : board.AllSeenCells(filled[--pending])) {
            if (board.HasNumber(peer)) {
                continue;
            }
            const WorkingBoard::Mask candidates = board.Candidates(peer);
            if (candidates == 0) {
                return false;
            }
            if (CandidateMask::IsSingle(candidates)) {
                board.SetNumberAt(peer, CandidateMask::Lowest(candidates));
                filled[pending++] = peer;
            }
        }
    }
    return true;
}

SolveBoardResult BoardSolver::SolveBoard(bool canTimeout, bool onlyOneSolution)
{
    run.CountStep();
    if (run.StopRequested() || (canTimeout && run.TimedOut())) {
        return SolveBoardResult::FailAll;
    }

    // The empty cells with the fewest candidates, in board order; an empty cell without any
    // candidate means this position has no solution.
    std::array<uint8_t, WorkingBoard::MaxCells> fewest;
    int fewestCount = 0;
    int fewestCandidates = WorkingBoard::MaxSize + 1;
    const WorkingBoard::CellBits& empty = board.EmptyCells();
    for (int word = 0; word < board.EmptyWords(); ++word) {
        for (uint64_t bits = empty[word]; bits != 0; bits &= bits - 1) {
            const int cell = word * 64 + std::countr_zero(bits);
            const int candidates = board.CandidateCount(cell);
            if (candidates < fewestCandidates) {
                if (candidates == 0) {
                    return SolveBoardResult::Fail;
                }
                fewestCandidates = candidates;
                fewestCount = 0;
            }
            fewest[fewestCount] = static_cast<uint8_t>(cell);
            fewestCount += candidates == fewestCandidates ? 1 : 0;
        }
    }
    if (fewestCount == 0) {
        return SolveBoardResult::Success;
    }

    const int target = fewest[run.Draw(0, fewestCount)];
    bool found = false;
    for (WorkingBoard::Mask tries = board.Candidates(target); tries != 0; tries = CandidateMask::WithoutLowest(tries)) {
        board.BeginUndo();
        board.SetNumberAt(target, CandidateMask::Lowest(tries));
        const SolveBoardResult result =
            PropagateSingles(target) ? SolveBoard(canTimeout, onlyOneSolution) : SolveBoardResult::Fail;
        if (result == SolveBoardResult::Success && !onlyOneSolution) {
            return SolveBoardResult::Success;
        }
        board.EndUndo();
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

}  // namespace creator
