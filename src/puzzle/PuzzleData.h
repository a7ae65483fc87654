#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonNode.h"
#include "core/Result.h"
#include "core/SaveValue.h"
#include "puzzle/CellCoord.h"
#include "puzzle/CellData.h"
#include "puzzle/CellType.h"
#include "puzzle/IntGrid.h"
#include "puzzle/RedoMove.h"
#include "puzzle/UndoItem.h"

namespace puzzle {

// One puzzle in play: shape, givens, solution, the player's cells, the undo history, the
// time played and the group it came from. The board only reads it and calls its operations.
//
// Two number spaces, never mixed:
//  - stored values (defaultState, solvedState): digits as the puzzle text holds them;
//  - board numbers (1 ... boardSize): what the player sees and enters; placed numbers,
//    notes and everything handed out. Stored value n shows as ((n + shiftAmount) mod
//    boardSize) + 1.
//
// Rows and columns count from 0. An operation called with a cell outside the board or a
// number outside 1 ... boardSize logs an error and changes nothing.
class PuzzleData {
public:
    using UndoGroup = std::vector<UndoItem>;

    // Builds a new puzzle from a puzzle text (see PuzzleText). Does not log; the error says
    // which field is wrong and why.
    static core::Result<PuzzleData> FromText(std::string_view text, int shiftAmount, std::string groupId);
    // Restores a puzzle in progress from its save record. A record whose sizes or values
    // cannot make a puzzle (box side outside 1..5, wrong cell count, values, notes or undo
    // items out of range, a given or hint cell in a state no play can reach) is refused:
    // the reason is logged as an error and returned.
    static core::Result<PuzzleData> FromSave(const core::JsonNode& saveData);

    // The save record: every field but logUndos, keys in a fixed order.
    core::SaveMap Save() const;

    int seed() const { return seedValue; }
    int boxRows() const { return boxRowsValue; }
    int boxCols() const { return boxColsValue; }
    int boardSize() const { return boardSizeValue; }
    int shiftAmount() const { return shiftAmountValue; }
    float elapsedTime() const { return elapsedTimeValue; }
    void SetElapsedTime(float seconds) { elapsedTimeValue = seconds; }
    const std::string& groupId() const { return groupIdValue; }
    const IntGrid& defaultState() const { return defaultStateGrid; }
    const IntGrid& solvedState() const { return solvedStateGrid; }
    const std::vector<std::vector<CellData>>& cellDatas() const { return cells; }
    const std::vector<UndoGroup>& undoStack() const { return undoGroups; }
    // Undone moves, the newest last; a new move clears them.
    const std::vector<RedoMove>& redoStack() const { return redoMoves; }
    // The marked positions as undo depths (undo stack sizes), in the order marked.
    const std::vector<int>& marks() const { return markDepths; }
    bool logUndos() const { return logUndosValue; }

    bool IsOnBoard(int row, int col) const;

    // Queries. Off-board cells give Blank / -1.
    CellType GetCellType(int row, int col) const;
    // The board number the cell shows; -1 for a blank cell.
    int GetNumber(int row, int col) const;
    int GetCorrectNumber(int row, int col) const;
    // A copy of the cell's notes in stored order.
    std::vector<int> GetNotes(int row, int col) const;
    const CellData& GetCellData(int row, int col) const;

    // Moves. Recorded in the open undo group, if any.
    // Places number (or -1 to clear) in a non-given cell, dropping its notes first; true
    // when the cell changed. A hint cell is a caller error (logged, nothing changes).
    bool SetPlacedNumber(int row, int col, int number);
    // Adds the note when absent (true; a placed number is cleared first), removes it when
    // present (false). Clue and hint cells: false, nothing recorded.
    bool ToggleNote(int row, int col, int number);
    // Removes a note from a blank cell; true when one was removed.
    bool RemoveNote(int row, int col, int number);
    // Erase: notes, then a placed (not hinted) number.
    void RemoveNumbers(int row, int col);

    // One player move is one group: BeginUndo, any number of moves, EndUndo. Groups do not
    // nest; EndUndo drops a group that stayed empty.
    void BeginUndo();
    void EndUndo();
    // Takes back the newest group by replaying it with recording off. changedCells gets
    // every cell it touched, once each, in the order of its first item (empty when there
    // was nothing to undo). The move goes onto the redo stack.
    bool UndoLastMove(std::vector<CellCoord>& changedCells);
    // Makes the newest undone move again, as one group back on the undo stack; false when
    // nothing was undone since the last new move. changedCells as for UndoLastMove.
    bool RedoLastUndo(std::vector<CellCoord>& changedCells);

    // Marks: remembered positions of this game's history. AddMark remembers the current
    // position (false when it is the newest mark already). BackToMark takes the newest mark
    // off and undoes (or, when it lies ahead after an undo, redoes) to it; false when there
    // is no mark. A new move cuts the history after the current position, and with it the
    // marks that lay there.
    bool AddMark();
    bool BackToMark(std::vector<CellCoord>& changedCells);

    // Fills the cell with its correct number as a hint and erases every record of the cell
    // from the history, so a hint is never undone and undo never touches the cell again.
    void ShowHint(int row, int col);

    // numberCounts[i] = how many cells show board number i + 1 (wrong numbers included).
    // True when no cell is blank and no placed number is wrong.
    bool CheckBoard(std::vector<int>& numberCounts) const;

private:
    PuzzleData() = default;

    int GetBoardNumber(int storedValue) const;
    // Why the solution is no sudoku solution; none when it is one.
    static std::optional<std::string> CheckSolution(const PuzzleData& puzzle);
    bool IsGiven(int row, int col) const;
    bool IsBoardNumber(int number) const;
    bool CheckCell(std::string_view operation, int row, int col) const;
    bool CheckNumber(std::string_view operation, int number, bool allowNone) const;
    CellData& Cell(int row, int col);
    void AddUndoItem(UndoItem::Action action, int row, int col, int number);
    void RemoveAllNotes(int row, int col);
    void RemoveHistoryOf(int row, int col);
    void RemoveUndoGroup(std::size_t index);
    void OnNewMove();
    // Forgets every undone move, and the marks that only redo could reach.
    void DropRedoMoves();
    void DropUnreachableMarks();
    static void AddChangedCell(std::vector<CellCoord>& changedCells, int row, int col);

    int seedValue = 0;
    int boxRowsValue = 0;
    int boxColsValue = 0;
    int boardSizeValue = 0;
    int shiftAmountValue = 0;
    float elapsedTimeValue = 0;
    std::string groupIdValue;
    IntGrid defaultStateGrid;
    IntGrid solvedStateGrid;
    std::vector<std::vector<CellData>> cells;
    std::vector<UndoGroup> undoGroups;
    std::vector<RedoMove> redoMoves;
    std::vector<int> markDepths;
    bool logUndosValue = false;
};

}  // namespace puzzle
