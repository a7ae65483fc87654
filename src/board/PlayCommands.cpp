/*
 * Runs the extra player moves against the board's active puzzle and brings the screen back in step
 * with it. Moves that replay history share one helper: the puzzle fills a list of changed cells,
 * and the board repaints, checks and notifies from that list. Adding a mark and filling notes
 * bypass the board's change notification, so those two ask for a save themselves.
 */
#include "board/PlayCommands.h"

#include <vector>

#include "board/PuzzleBoard.h"
#include "puzzle/FillNotes.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/RewindToMistake.h"
#include "services/SaveScheduler.h"
#include "services/SoundManager.h"

namespace board {

using puzzle::CellCoord;
using puzzle::PuzzleData;

namespace PlayCommands {

namespace {

// A history move (one that replays undo groups) through the board.
template <typename Move>
bool HistoryMove(PuzzleBoard& board, Move move)
{
    PuzzleData* puzzle = board.ActivePuzzleData();
    if (puzzle == nullptr) {
        return false;
    }
    std::vector<CellCoord> changed;
    if (!move(*puzzle, changed)) {
        return false;
    }
    // Ends in NotifyBoardChanged, which asks for the save, so no history move requests one here.
    board.ShowChangedCells(changed);
    return true;
}

}  // namespace

bool Redo(PuzzleBoard& board)
{
    return HistoryMove(board, [](PuzzleData& puzzle, std::vector<CellCoord>& changed) {
        return puzzle.RedoLastUndo(changed);
    });
}

bool BackToMark(PuzzleBoard& board)
{
    return HistoryMove(board, [](PuzzleData& puzzle, std::vector<CellCoord>& changed) {
        return puzzle.BackToMark(changed);
    });
}

bool RewindToBeforeFirstMistake(PuzzleBoard& board)
{
    return HistoryMove(board, [](PuzzleData& puzzle, std::vector<CellCoord>& changed) {
        return puzzle::RewindToBeforeFirstMistake(puzzle, changed);
    });
}

bool AddMark(PuzzleBoard& board)
{
    PuzzleData* puzzle = board.ActivePuzzleData();
    if (puzzle == nullptr || !puzzle->AddMark()) {
        return false;
    }
    services::SaveScheduler::ChangeMade();
    return true;
}

int MarkCount(const PuzzleBoard& board)
{
    const PuzzleData* puzzle = board.ActivePuzzleData();
    return puzzle != nullptr ? static_cast<int>(puzzle->marks().size()) : 0;
}

bool FillNotes(PuzzleBoard& board)
{
    PuzzleData* puzzle = board.ActivePuzzleData();
    if (puzzle == nullptr || !puzzle::FillNotes(*puzzle)) {
        return false;
    }
    // No list of filled cells comes back, so the whole board is redrawn; each reset skips the
    // selection pass, which runs once afterwards.
    for (int row = 0; row < puzzle->boardSize(); ++row) {
        for (int col = 0; col < puzzle->boardSize(); ++col) {
            board.ResetCell(row, col, false);
        }
    }
    board.UpdateSelectedCells();
    services::SaveScheduler::ChangeMade();
    if (services::SoundManager* sounds = services::SoundManager::Instance()) {
        sounds->Play(PuzzleBoard::NumberPlacedSound);
    }
    return true;
}

bool HandleKey(PuzzleBoard& board, const engine::KeyEvent& key)
{
    if (key.alt) {
        return false;
    }
    // Tested before the Ctrl refusal below. Ctrl+Z without Shift fails here and is returned
    // unhandled, which leaves it free for a plain undo.
    if ((key.key == engine::Key::Y && key.ctrl) || (key.key == engine::Key::Z && key.ctrl && key.shift)) {
        Redo(board);
        // Claimed even when there was nothing to redo.
        return true;
    }
    if (key.ctrl) {
        return false;
    }
    switch (key.key) {
    case engine::Key::F:
        FillNotes(board);
        return true;
    case engine::Key::M:
        AddMark(board);
        return true;
    case engine::Key::B:
        BackToMark(board);
        return true;
    default:
        return false;
    }
}

}  // namespace PlayCommands

}  // namespace board
