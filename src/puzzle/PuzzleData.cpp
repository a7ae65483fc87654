/*
 * Holds one puzzle in play: the givens and solution as stored values, and the player's cells as
 * board numbers. FromText builds it, GetCellType derives what each cell shows, and the editing
 * methods change cells while AddUndoItem records the steps. Recording needs an open group, so a
 * move is BeginUndo, edits, EndUndo. UndoLastMove replays a group through the same editing methods
 * with recording off, and keeps what redo needs. A hint stays outside this history and erases its
 * cell from it.
 */
#include "puzzle/PuzzleData.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/Log.h"
#include "puzzle/PuzzleText.h"

namespace puzzle {

using namespace core;

namespace {

bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Removes the first match only, which is enough for notes because they hold no repeats; an absent
// value changes nothing.
void Erase(std::vector<int>& values, int value)
{
    const auto it = std::find(values.begin(), values.end(), value);
    if (it != values.end()) {
        values.erase(it);
    }
}

}  // namespace

Result<PuzzleData> PuzzleData::FromText(std::string_view text, int shiftAmount, std::string groupId)
{
    // GetBoardNumber relies on this: a negative sum would leave a negative remainder and a number
    // below 1.
    if (shiftAmount < 0) {
        return Result<PuzzleData>::Fail(
            Utilities::Format("Puzzle text: the shift amount {0} is negative", shiftAmount));
    }
    Result<PuzzleText> parsed = PuzzleText::Parse(text);
    if (!parsed) {
        return Result<PuzzleData>::Fail(parsed.Error());
    }
    PuzzleText& puzzleText = parsed.Value();
    PuzzleData puzzle;
    puzzle.seedValue = puzzleText.seed;
    puzzle.boxRowsValue = puzzleText.boxRows;
    puzzle.boxColsValue = puzzleText.boxCols;
    puzzle.boardSizeValue = puzzleText.BoardSize();
    puzzle.shiftAmountValue = shiftAmount;
    puzzle.groupIdValue = std::move(groupId);
    puzzle.defaultStateGrid = std::move(puzzleText.defaultState);
    puzzle.solvedStateGrid = std::move(puzzleText.solvedState);
    const auto size = static_cast<std::size_t>(puzzle.boardSizeValue);
    // Every cell starts with no number, no hint and no notes; givens stay in their own grid and
    // are not copied here.
    puzzle.cells.assign(size, std::vector<CellData>(size));
    // A text whose solution repeats a number in a house could never be completed, and its
    // save would be refused on the next start: it is refused here, before anyone plays it.
    if (auto problem = CheckSolution(puzzle)) {
        return Result<PuzzleData>::Fail("Puzzle text: " + *problem);
    }
    return Result<PuzzleData>::Ok(std::move(puzzle));
}

bool PuzzleData::IsOnBoard(int row, int col) const
{
    return row >= 0 && row < boardSizeValue && col >= 0 && col < boardSizeValue;
}

// Turns a stored value into the number shown, wrapping round the board size: on a 9 x 9 board,
// stored 7 with shift 4 gives 11 % 9 + 1 = 3.
int PuzzleData::GetBoardNumber(int storedValue) const
{
    // 64-bit so that no stored value and shift can overflow; the remainder of truncating
    // division, as stored values and shifts are never negative.
    const std::int64_t sum = static_cast<std::int64_t>(storedValue) + shiftAmountValue;
    return static_cast<int>(sum % boardSizeValue) + 1;
}

// Does no range check, so callers must have passed CheckCell first.
bool PuzzleData::IsGiven(int row, int col) const
{
    return defaultStateGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != -1;
}

bool PuzzleData::IsBoardNumber(int number) const
{
    return number >= 1 && number <= boardSizeValue;
}

bool PuzzleData::CheckCell(std::string_view operation, int row, int col) const
{
    if (IsOnBoard(row, col)) {
        return true;
    }
    Log::Error("[PuzzleData] {0} : The cell ({1}, {2}) is outside the {3} x {3} board", operation, row, col,
               boardSizeValue);
    return false;
}

// With allowNone, -1 passes too; that is how SetPlacedNumber can clear a cell, while the note
// methods refuse it.
bool PuzzleData::CheckNumber(std::string_view operation, int number, bool allowNone) const
{
    if (IsBoardNumber(number) || (allowNone && number == -1)) {
        return true;
    }
    Log::Error("[PuzzleData] {0} : The number {1} is not a board number (1 to {2})", operation, number, boardSizeValue);
    return false;
}

// Unchecked access for editing: the coordinates must already be known to lie on the board.
CellData& PuzzleData::Cell(int row, int col)
{
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const CellData& PuzzleData::GetCellData(int row, int col) const
{
    // Static, so the reference returned for an off-board cell stays valid; it reads as an empty
    // cell.
    static const CellData offBoard;
    if (!CheckCell("GetCellData(int row, int col)", row, col)) {
        return offBoard;
    }
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

CellType PuzzleData::GetCellType(int row, int col) const
{
    if (!CheckCell("GetCellType(int row, int col)", row, col)) {
        return CellType::Blank;
    }
    // The order of the tests matters: a given has no placed number of its own and would otherwise
    // read as Blank, and a hint holds the correct number and would otherwise read as Placed.
    if (IsGiven(row, col)) {
        return CellType::Clue;
    }
    const CellData& cell = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (cell.placedNumber == -1) {
        return CellType::Blank;
    }
    if (cell.isHint) {
        return CellType::Hint;
    }
    return cell.placedNumber == GetCorrectNumber(row, col) ? CellType::Placed : CellType::Incorrect;
}

// An off-board cell gets type Blank and so returns -1 before either grid is indexed.
int PuzzleData::GetNumber(int row, int col) const
{
    switch (GetCellType(row, col)) {
    case CellType::Clue:
        return GetBoardNumber(defaultStateGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
    case CellType::Blank:
        return -1;
    case CellType::Placed:
    case CellType::Hint:
    case CellType::Incorrect:
        break;
    }
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].placedNumber;
}

int PuzzleData::GetCorrectNumber(int row, int col) const
{
    if (!CheckCell("GetCorrectNumber(int row, int col)", row, col)) {
        return -1;
    }
    return GetBoardNumber(solvedStateGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
}

std::vector<int> PuzzleData::GetNotes(int row, int col) const
{
    if (!CheckCell("GetNotes(int row, int col)", row, col)) {
        return {};
    }
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].notes;
}

void PuzzleData::AddUndoItem(UndoItem::Action action, int row, int col, int number)
{
    // Edits made outside a group still change the cell but cannot be undone.
    if (!logUndosValue || undoGroups.empty()) {
        return;
    }
    undoGroups.back().push_back({action, row, col, number});
}

// Groups do not nest: edits up to EndUndo are recorded in this newest group.
void PuzzleData::BeginUndo()
{
    logUndosValue = true;
    undoGroups.emplace_back();
}

void PuzzleData::EndUndo()
{
    logUndosValue = false;
    if (undoGroups.empty()) {
        return;
    }
    // An empty group is dropped, so a move that changed nothing costs the player no undo step and
    // does not count as a new move.
    if (undoGroups.back().empty()) {
        undoGroups.pop_back();
    } else {
        OnNewMove();
    }
}

// Places a board number, or clears the cell with -1. True only when the placed number changed: a
// given, a hint or the same number again gives false.
bool PuzzleData::SetPlacedNumber(int row, int col, int number)
{
    constexpr std::string_view operation = "SetPlacedNumber(int row, int col, int number)";
    if (!CheckCell(operation, row, col) || !CheckNumber(operation, number, true)) {
        return false;
    }
    if (IsGiven(row, col) || Cell(row, col).placedNumber == number) {
        return false;
    }
    if (Cell(row, col).isHint) {
        // A hint keeps its correct number for good; the board never offers to overwrite it
        // and undo never replays onto it (ShowHint erases the cell's records).
        Log::Error("[PuzzleData] {0} : The cell ({1}, {2}) holds a hint", operation, row, col);
        return false;
    }
    // Notes go before the number is recorded. Placing 7 over notes 2 and 5 records toggles of 5
    // and 2, then the old number -1. On undo the first toggle already takes the 7 out, and the
    // closing -1 finds nothing left to do.
    RemoveAllNotes(row, col);
    AddUndoItem(UndoItem::Action::NumberChanged, row, col, Cell(row, col).placedNumber);
    Cell(row, col).placedNumber = number;
    return true;
}

// True only when the note was added; a removal and a refusal both return false.
bool PuzzleData::ToggleNote(int row, int col, int number)
{
    constexpr std::string_view operation = "ToggleNote(int row, int col, int number)";
    if (!CheckCell(operation, row, col) || !CheckNumber(operation, number, false)) {
        return false;
    }
    const CellType type = GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Hint) {
        return false;
    }
    // The same item undoes an addition and a removal, since toggling twice restores the note.
    AddUndoItem(UndoItem::Action::NoteToggled, row, col, number);
    CellData& cell = Cell(row, col);
    if (Contains(cell.notes, number)) {
        Erase(cell.notes, number);
        return false;
    }
    // Only a placed number, right or wrong, is left here, and it gives way to the note. The toggle
    // must be recorded before it: noting 2 over a 7 records toggle 2, then number 7, and undo in
    // that order removes the 2 and puts the 7 back. Replayed the other way round, the toggle would
    // add the 2 again and clear the 7.
    if (type != CellType::Blank) {
        AddUndoItem(UndoItem::Action::NumberChanged, row, col, cell.placedNumber);
        cell.placedNumber = -1;
    }
    cell.notes.push_back(number);
    return true;
}

// Unlike ToggleNote, this cannot add a note, and true means that one was removed.
bool PuzzleData::RemoveNote(int row, int col, int number)
{
    constexpr std::string_view operation = "RemoveNote(int row, int col, int number)";
    if (!CheckCell(operation, row, col) || !CheckNumber(operation, number, false)) {
        return false;
    }
    CellData& cell = Cell(row, col);
    if (GetCellType(row, col) != CellType::Blank || !Contains(cell.notes, number)) {
        return false;
    }
    Erase(cell.notes, number);
    AddUndoItem(UndoItem::Action::NoteToggled, row, col, number);
    return true;
}

void PuzzleData::RemoveAllNotes(int row, int col)
{
    // Newest first, each through ToggleNote so that every removal is recorded.
    const std::vector<int> notes = Cell(row, col).notes;
    // Walks a copy because ToggleNote erases from the cell's own list. On a given or hint cell
    // each toggle is refused.
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        ToggleNote(row, col, *it);
    }
}

void PuzzleData::RemoveNumbers(int row, int col)
{
    if (!CheckCell("RemoveNumbers(int row, int col)", row, col)) {
        return;
    }
    RemoveAllNotes(row, col);
    const CellType type = GetCellType(row, col);
    // Givens and hints keep their numbers, and a blank cell has none to record.
    if (type == CellType::Placed || type == CellType::Incorrect) {
        AddUndoItem(UndoItem::Action::NumberChanged, row, col, Cell(row, col).placedNumber);
        Cell(row, col).placedNumber = -1;
    }
}

// Takes back the newest group and lists each cell it names once, in order of first appearance.
// False only when there is no group left.
bool PuzzleData::UndoLastMove(std::vector<CellCoord>& changedCells)
{
    changedCells.clear();
    if (undoGroups.empty()) {
        return false;
    }
    const UndoGroup group = std::move(undoGroups.back());
    undoGroups.pop_back();
    for (const UndoItem& item : group) {
        AddChangedCell(changedCells, item.row, item.col);
    }
    // The group is copied because the replay below still needs it. The cells are saved before the
    // replay, so redo holds them as the move left them.
    RedoMove redo{group, {}};
    for (const CellCoord& cell : changedCells) {
        // Givens and hints never change by a move (an item naming one, from an edited save,
        // replays as nothing), so redo leaves them alone too.
        const CellType type = GetCellType(cell.row, cell.col);
        if (type != CellType::Clue && type != CellType::Hint) {
            redo.cells.push_back({cell.row, cell.col, Cell(cell.row, cell.col)});
        }
    }

    // The replay must record nothing, even if a caller left a group open.
    const bool wasLogging = std::exchange(logUndosValue, false);
    // Replays in the recorded order, not backwards; the editing methods record their items to suit
    // this.
    for (const UndoItem& item : group) {
        if (item.action == UndoItem::Action::NumberChanged) {
            SetPlacedNumber(item.row, item.col, item.number);
        } else {
            ToggleNote(item.row, item.col, item.number);
        }
    }
    logUndosValue = wasLogging;
    redoMoves.push_back(std::move(redo));
    return true;
}

void PuzzleData::AddChangedCell(std::vector<CellCoord>& changedCells, int row, int col)
{
    const CellCoord cell{row, col};
    if (std::find(changedCells.begin(), changedCells.end(), cell) == changedCells.end()) {
        changedCells.push_back(cell);
    }
}

// Fills the cell with its correct number for good, over notes or a placed number. Givens and
// existing hints are left alone.
void PuzzleData::ShowHint(int row, int col)
{
    if (!CheckCell("ShowHint(int row, int col)", row, col)) {
        return;
    }
    const CellType type = GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Hint) {
        return;
    }
    RemoveAllNotes(row, col);
    CellData& cell = Cell(row, col);
    // Written directly rather than through SetPlacedNumber, so the number is not recorded as an
    // undo step.
    cell.placedNumber = GetCorrectNumber(row, col);
    cell.isHint = true;
    // Comes after the note removal, whose toggles may just have been recorded in an open group and
    // must go as well.
    RemoveHistoryOf(row, col);
    // An undone move may have touched the cell; none is made again over a hint.
    redoMoves.clear();
}

// Drops the cell's items from every undo group, newest to oldest. Items of other cells in the same
// move stay and can still be undone.
void PuzzleData::RemoveHistoryOf(int row, int col)
{
    for (auto group = undoGroups.rbegin(); group != undoGroups.rend();) {
        std::erase_if(*group, [row, col](const UndoItem& item) { return item.row == row && item.col == col; });
        if (group->empty()) {
            // Erasing through a reverse iterator: base() points one past the element.
            const auto index = static_cast<std::size_t>(std::next(group).base() - undoGroups.begin());
            RemoveUndoGroup(index);
            // Removing a group invalidates the iterators, so a new one is built from the index.
            // After group 3 goes, it reads group 2, the next older; after group 0 it equals rend()
            // and the loop ends.
            group = std::make_reverse_iterator(undoGroups.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++group;
        }
    }
}

// True when no cell is blank or wrong. numberCounts[n - 1] receives how many cells show n, so the
// walk goes on after the first gap to finish the counts.
bool PuzzleData::CheckBoard(std::vector<int>& numberCounts) const
{
    numberCounts.assign(static_cast<std::size_t>(boardSizeValue), 0);
    bool complete = true;
    for (int r = 0; r < boardSizeValue; ++r) {
        for (int c = 0; c < boardSizeValue; ++c) {
            const CellType type = GetCellType(r, c);
            if (type == CellType::Blank) {
                complete = false;
                continue;
            }
            if (type == CellType::Incorrect) {
                complete = false;
            }
            // Wrong numbers are counted too: a 9 x 9 board with one misplaced 5 can show ten of
            // them, so a full count does not prove a number is done.
            const int shown = type == CellType::Clue ? GetCorrectNumber(r, c) : GetNumber(r, c);
            if (IsBoardNumber(shown)) {
                ++numberCounts[static_cast<std::size_t>(shown - 1)];
            }
        }
    }
    return complete;
}

}  // namespace puzzle
