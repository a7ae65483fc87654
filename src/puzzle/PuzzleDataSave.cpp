// The save record of a puzzle in progress: PuzzleData::Save and PuzzleData::FromSave.

#include <initializer_list>
#include <optional>
#include <vector>
#include <string>
#include <unordered_set>

#include "core/Format.h"
#include "core/Log.h"
#include "puzzle/BoardLimits.h"
#include "puzzle/PuzzleData.h"

namespace puzzle {

using namespace core;

namespace {

// Turns a puzzle in progress into a save record and builds the puzzle again from one. Reading goes
// in order of dependence: the box shape fixes the board size, the cells are checked against that
// size and the shift amount, the solution needs the finished grid, and redo moves and marks are
// judged against the cells and history read before them. The check functions return a Problem, and
// an empty one means the value passed. A problem in the shape, cells, solution or undo stack
// refuses the whole record through Refuse, while a bad clock, redo list or mark costs only itself
// and a warning.
SaveMap CellRecord(int defaultValue, int solvedValue, const CellData& cell)
{
    SaveMap record;
    record.Add("defaultState", defaultValue);
    record.Add("solvedState", solvedValue);
    record.Add("placedNumber", cell.placedNumber);
    record.Add("isHint", cell.isHint);
    record.Add("notes", ToSaveList(cell.notes));
    return record;
}

// Undo groups and redo moves both store their items in this form, so CheckUndoItem can read
// either. The action is stored as the enumerator's integer value; renumbering UndoItem::Action
// would change the meaning of saves already written.
SaveMap UndoItemRecord(const UndoItem& item)
{
    SaveMap record;
    record.Add("action", static_cast<int>(item.action));
    record.Add("row", item.row);
    record.Add("col", item.col);
    record.Add("number", item.number);
    return record;
}

using Problem = std::optional<std::string>;

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// A value of the wrong kind (a text, a list) would be read as 0 and change the puzzle: refused.
// A number out of range is refused by the checks below; a fraction is cut, and the caller
// sees that the record does not write back as read.
Problem CheckKinds(const JsonNode& record, std::initializer_list<const char*> wholeNumbers,
                   std::initializer_list<const char*> flags = {})
{
    // A key that is absent passes here; only a value that is present with the wrong kind is
    // reported.
    for (const char* key : wholeNumbers) {
        if (record.Has(key) && !record[key].IsNumber()) {
            return Utilities::Format("\"{0}\" is not a number", key);
        }
    }
    for (const char* key : flags) {
        if (record.Has(key) && !record[key].IsBool()) {
            return Utilities::Format("\"{0}\" is not true or false", key);
        }
    }
    return std::nullopt;
}

// The checks below hold for every record the game writes; a record that breaks one was
// edited or damaged and would break the board (out-of-range indexing, numbers with no
// button), so it is refused as a whole.

Problem CheckNotes(const JsonNode& notes, int boardSize)
{
    // A missing list is accepted, so a cell record needs no "notes" key.
    if (!notes.IsNone() && !notes.IsArray()) {
        return "\"notes\" is not an array";
    }
    std::unordered_set<int> seen;
    for (const JsonNode note : notes) {
        if (!note.IsNumber()) {
            return "a note is not a number";
        }
        const int number = note.AsInt();
        if (!InRange(number, 1, boardSize)) {
            return Utilities::Format("the note {0} is not a board number", number);
        }
        // insert reports false in second when the number is already in the set: for the notes 3,
        // 5, 3 the third one fails and is named in the message.
        if (!seen.insert(number).second) {
            return Utilities::Format("the note {0} is there twice", number);
        }
    }
    return std::nullopt;
}

// The order of the tests matters. FromSave passes -1 as correctNumber when the solution value is
// negative, and an empty hint cell also holds -1, so the two would match in the hint test if the
// negative value were not refused first.
Problem CheckCellValues(int defaultValue, int solvedValue, int placedNumber, bool isHint, int correctNumber,
                        bool hasNotes, int boardSize)
{
    if (solvedValue < 0) {
        return Utilities::Format("the solution value {0} is negative", solvedValue);
    }
    // A defaultValue of -1 marks a cell that is not given. Both values here are stored values, so
    // they compare directly, whereas placedNumber and correctNumber are board numbers.
    if (defaultValue != -1 && defaultValue != solvedValue) {
        return Utilities::Format("the given {0} differs from the solution value {1}", defaultValue, solvedValue);
    }
    if (placedNumber != -1 && !InRange(placedNumber, 1, boardSize)) {
        return Utilities::Format("the placed number {0} is not a board number", placedNumber);
    }
    const bool given = defaultValue != -1;
    if (given && (placedNumber != -1 || isHint || hasNotes)) {
        return "a given cell holds a placed number, a hint or notes";
    }
    if (isHint && placedNumber != correctNumber) {
        return Utilities::Format("the hint {0} is not the cell's correct number {1}", placedNumber, correctNumber);
    }
    return std::nullopt;
}

// Passing this check is what lets the callers cast the action to UndoItem::Action and keep row,
// col and number without testing them again.
Problem CheckUndoItem(const JsonNode& item, int boardSize)
{
    if (!item.IsObject()) {
        return "it is not an object";
    }
    if (auto problem = CheckKinds(item, {"action", "row", "col", "number"})) {
        return problem;
    }
    const int action = item["action"].AsInt();
    const int row = item["row"].AsInt();
    const int col = item["col"].AsInt();
    const int number = item["number"].AsInt();
    if (action != static_cast<int>(UndoItem::Action::NumberChanged) &&
        action != static_cast<int>(UndoItem::Action::NoteToggled)) {
        return Utilities::Format("the action {0} is unknown", action);
    }
    if (!InRange(row, 0, boardSize - 1) || !InRange(col, 0, boardSize - 1)) {
        return Utilities::Format("the cell ({0}, {1}) is outside the board", row, col);
    }
    // Only NumberChanged may carry -1, which stands for no number in the cell; a note item must
    // name a real number from 1 to boardSize.
    const bool noneAllowed = action == static_cast<int>(UndoItem::Action::NumberChanged);
    if (!InRange(number, 1, boardSize) && !(noneAllowed && number == -1)) {
        return Utilities::Format("the number {0} is not a board number", number);
    }
    return std::nullopt;
}

// Holds both directions of a move: the undo items that take it back, and the full content of each
// touched cell after it. RedoLastUndo assigns those cells whole instead of replaying steps. isHint
// is not written, since ReadRedoMove accepts no hint cells.
SaveMap RedoMoveRecord(const RedoMove& move)
{
    SaveList undoItems;
    for (const UndoItem& item : move.undoGroup) {
        undoItems.Add(UndoItemRecord(item));
    }
    SaveList cells;
    for (const CellAfterMove& after : move.cells) {
        SaveMap cell;
        cell.Add("row", after.row);
        cell.Add("col", after.col);
        cell.Add("placedNumber", after.cell.placedNumber);
        cell.Add("notes", ToSaveList(after.cell.notes));
        cells.Add(std::move(cell));
    }
    SaveMap record;
    record.Add("undo", std::move(undoItems));
    record.Add("cells", std::move(cells));
    return record;
}

// The redo list is a convenience beside the board: a damaged one is dropped with a warning
// rather than costing the player the game. A redone cell must be one a move can change.
Problem ReadRedoMove(const JsonNode& record, const IntGrid& givens, const std::vector<std::vector<CellData>>& cells,
                     RedoMove& move)
{
    if (!record.IsObject() || !record["undo"].IsArray() || !record["cells"].IsArray()) {
        return "a move is not an object with \"undo\" and \"cells\" lists";
    }
    // The givens grid is square by the time it gets here, so its row count is the board size.
    const int boardSize = static_cast<int>(givens.size());
    for (const JsonNode item : record["undo"]) {
        if (auto problem = CheckUndoItem(item, boardSize)) {
            return problem;
        }
        move.undoGroup.push_back({static_cast<UndoItem::Action>(item["action"].AsInt()), item["row"].AsInt(),
                                  item["col"].AsInt(), item["number"].AsInt()});
    }
    for (const JsonNode cell : record["cells"]) {
        CellAfterMove after{cell["row"].AsInt(), cell["col"].AsInt(), {}};
        // Must come before the conversion to size_t below: a row of -1 would turn into a huge
        // index into givens and cells.
        if (!InRange(after.row, 0, boardSize - 1) || !InRange(after.col, 0, boardSize - 1)) {
            return Utilities::Format("the cell ({0}, {1}) is outside the board", after.row, after.col);
        }
        const auto r = static_cast<std::size_t>(after.row);
        const auto c = static_cast<std::size_t>(after.col);
        // RedoLastUndo overwrites the cell without looking at what it holds, so a given or hint
        // cell let through here would lose its content on redo.
        if (givens[r][c] != -1 || cells[r][c].isHint) {
            return Utilities::Format("the cell ({0}, {1}) is a given or a hint", after.row, after.col);
        }
        after.cell.placedNumber = cell["placedNumber"].AsInt();
        if (after.cell.placedNumber != -1 && !InRange(after.cell.placedNumber, 1, boardSize)) {
            return Utilities::Format("the placed number {0} is not a board number", after.cell.placedNumber);
        }
        if (auto problem = CheckNotes(cell["notes"], boardSize)) {
            return problem;
        }
        for (const JsonNode note : cell["notes"]) {
            after.cell.notes.push_back(note.AsInt());
        }
        move.cells.push_back(std::move(after));
    }
    return std::nullopt;
}

std::vector<RedoMove> ReadRedoMoves(const JsonNode& list, const IntGrid& givens,
                                    const std::vector<std::vector<CellData>>& cells)
{
    std::vector<RedoMove> moves;
    // Save leaves the key out when nothing was undone, so a missing list is the normal case and
    // gives no warning.
    if (list.IsNone()) {
        return moves;
    }
    // With a list of the wrong kind the problem is set before the loop, which then stops before
    // reading a record.
    Problem problem = list.IsArray() ? std::nullopt : Problem("it is not an array");
    for (const JsonNode record : list) {
        if (problem) {
            break;
        }
        // The move is filled in place, so a failed one stays half read at the end of the list
        // until the clear below removes it.
        problem = ReadRedoMove(record, givens, cells, moves.emplace_back());
    }
    if (problem) {
        Log::Warning("[PuzzleData] LoadSave : The saved redo list is dropped: {0}", *problem);
        // The whole list goes, not just the bad move: redo starts from the last entry and each
        // earlier one continues from the position that leaves, so a gap would put cells into
        // states that do not follow from the board.
        moves.clear();
    }
    return moves;
}

// Marks name positions of the undo history, so each lies within it (or within what the redo
// list can bring back); others are dropped with a warning.
std::vector<int> ReadMarks(const JsonNode& list, int reachableDepth)
{
    std::vector<int> marks;
    for (const JsonNode mark : list) {
        const int depth = mark.AsInt();
        // Both ends count: depth 0 is the position before the first move, and with 5 undo groups
        // and 2 redo moves the depths 0 to 7 are kept and 8 is dropped. The remaining marks keep
        // their order, which BackToMark relies on to find the newest one last.
        if (!mark.IsInteger() || !InRange(depth, 0, reachableDepth)) {
            Log::Warning("[PuzzleData] LoadSave : The saved mark {0} lies outside the history; it is dropped", depth);
            continue;
        }
        marks.push_back(depth);
    }
    return marks;
}

// Logs and returns the same text, so a caller that also logs the error would report it twice.
Result<PuzzleData> Refuse(const std::string& why)
{
    const std::string message = "[PuzzleData] LoadSave : The saved puzzle is refused: " + why;
    Log::Error(message);
    return Result<PuzzleData>::Fail(message);
}

}  // namespace

SaveMap PuzzleData::Save() const
{
    SaveMap record;
    record.Add("seed", seedValue);
    record.Add("boxRows", boxRowsValue);
    record.Add("boxCols", boxColsValue);
    record.Add("shiftAmount", shiftAmountValue);
    record.Add("elapsedTime", elapsedTimeValue);
    record.Add("defaultState", ToSaveList(defaultStateGrid));
    record.Add("solvedState", ToSaveList(solvedStateGrid));
    record.Add("groupId", groupIdValue);

    SaveList savedCells;
    // Cells go out row by row, so cell (r, c) stands at r * boardSize + c; on a 9 x 9 board row 2,
    // column 4 is entry 22. FromSave counts through the list in the same order, and the two must
    // change together.
    for (int r = 0; r < boardSizeValue; ++r) {
        for (int c = 0; c < boardSizeValue; ++c) {
            const auto row = static_cast<std::size_t>(r);
            const auto col = static_cast<std::size_t>(c);
            savedCells.Add(CellRecord(defaultStateGrid[row][col], solvedStateGrid[row][col], cells[row][col]));
        }
    }
    SaveList savedUndoStack;
    // The nesting keeps the group borders, because one group is one player move and the number of
    // groups is the depth that marks refer to.
    for (const UndoGroup& group : undoGroups) {
        SaveList items;
        for (const UndoItem& item : group) {
            items.Add(UndoItemRecord(item));
        }
        savedUndoStack.Add(std::move(items));
    }
    record.Add("savedCells", std::move(savedCells));
    record.Add("savedUndoStack", std::move(savedUndoStack));
    // Written only when there is something, so a game without them saves as it always has.
    if (!redoMoves.empty()) {
        SaveList savedRedoStack;
        for (const RedoMove& move : redoMoves) {
            savedRedoStack.Add(RedoMoveRecord(move));
        }
        record.Add("savedRedoStack", std::move(savedRedoStack));
    }
    if (!markDepths.empty()) {
        record.Add("savedMarks", ToSaveList(markDepths));
    }
    return record;
}

// Every row, column and box of the solution holds each number once. The givens are the
// solution's values (checked per cell), so this also refuses two equal givens in a house.
Problem PuzzleData::CheckSolution(const PuzzleData& puzzle)
{
    const int size = puzzle.boardSizeValue;
    // With boxes of 2 rows and 3 columns the board size is 6 and 6 / 3 = 2 boxes lie side by side.
    const int boxesAcross = size / puzzle.boxColsValue;
    const auto index = [](int value) { return static_cast<std::size_t>(value); };
    // One extra slot per house lets the board number be the index itself; slot 0 stays unused.
    std::vector<std::vector<bool>> rows(index(size), std::vector<bool>(index(size) + 1));
    std::vector<std::vector<bool>> cols = rows;
    std::vector<std::vector<bool>> boxes = rows;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // Compares numbers as shown, not as stored: on a 9 x 9 board the stored values 0 and 9
            // both show as the same number and count as a repeat. Negative solution values and
            // shifts must be refused before this, since a negative remainder could give an index
            // below the table.
            const int number = puzzle.GetBoardNumber(puzzle.solvedStateGrid[index(r)][index(c)]);
            // Boxes are numbered from the left, then downwards. With 2 x 3 boxes, cell (3, 4)
            // gives (3 / 2) * 2 + 4 / 3 = 3, the right box of the second band.
            const int box = (r / puzzle.boxRowsValue) * boxesAcross + c / puzzle.boxColsValue;
            // Indexing a vector of bool returns a proxy object, not a bool reference; auto&& binds
            // to it, so the assignments below write into the tables.
            auto&& inRow = rows[index(r)][index(number)];
            auto&& inCol = cols[index(c)][index(number)];
            auto&& inBox = boxes[index(box)][index(number)];
            if (inRow || inCol || inBox) {
                return Utilities::Format(
                    "the solution holds {0} twice in a row, column or box (at row {1}, column {2}): it solves no "
                    "puzzle",
                    number, r, c);
            }
            inRow = true;
            inCol = true;
            inBox = true;
        }
    }
    // Looking for repeats is enough: a house has as many cells as there are numbers, so without a
    // repeat each number is there once.
    return std::nullopt;
}

Result<PuzzleData> PuzzleData::FromSave(const JsonNode& saveData)
{
    if (!saveData.IsObject()) {
        return Refuse("the record is not a JSON object");
    }
    // elapsedTime is not in this list because a bad clock is reset further down instead of
    // refusing the record.
    if (auto problem = CheckKinds(saveData, {"seed", "boxRows", "boxCols", "shiftAmount"})) {
        return Refuse(*problem);
    }
    PuzzleData puzzle;
    puzzle.seedValue = saveData["seed"].AsInt();
    puzzle.boxRowsValue = saveData["boxRows"].AsInt();
    puzzle.boxColsValue = saveData["boxCols"].AsInt();
    // Has to pass before the sides are multiplied into the board size and before CheckSolution
    // divides by them; a side of 0 would divide by zero there.
    if (!IsValidBoxSide(puzzle.boxRowsValue) || !IsValidBoxSide(puzzle.boxColsValue)) {
        return Refuse(Utilities::Format("the box shape {0} x {1} is outside {2}..{3} per side", puzzle.boxRowsValue,
                                        puzzle.boxColsValue, minBoxSide, maxBoxSide));
    }
    const int boardSize = puzzle.boxRowsValue * puzzle.boxColsValue;
    puzzle.boardSizeValue = boardSize;
    puzzle.shiftAmountValue = saveData["shiftAmount"].AsInt();
    if (puzzle.shiftAmountValue < 0) {
        return Refuse(Utilities::Format("the shift amount {0} is negative", puzzle.shiftAmountValue));
    }
    puzzle.elapsedTimeValue = saveData["elapsedTime"].AsFloat();
    // Written as a negated comparison so that NaN is caught too: every ordered comparison with NaN
    // is false, and a plain test for less than zero would let it through.
    if (!(puzzle.elapsedTimeValue >= 0.0f)) {
        // A damaged clock is no reason to lose the player's board: it restarts from zero.
        Log::Warning("[PuzzleData] LoadSave : The saved elapsed time {0} is not a time; reading it as 0",
                     puzzle.elapsedTimeValue);
        puzzle.elapsedTimeValue = 0.0f;
    }
    puzzle.groupIdValue = saveData["groupId"].AsString();

    // The whole grids under "defaultState" and "solvedState" are a second copy; the cells
    // are the one that is read.
    const JsonNode savedCells = saveData["savedCells"];
    // The loop below indexes the list by a running number up to boardSize * boardSize, so the
    // count has to match exactly; a board of size 9 needs 81 cells.
    if (!savedCells.IsArray() || savedCells.Count() != boardSize * boardSize) {
        return Refuse(Utilities::Format("\"savedCells\" holds {0} cells, a {1} x {1} board has {2}", savedCells.Count(),
                                        boardSize, boardSize * boardSize));
    }
    int k = 0;
    for (int r = 0; r < boardSize; ++r) {
        // The new empty rows must exist first, as the cells below are appended to the last row of
        // each grid.
        puzzle.defaultStateGrid.emplace_back();
        puzzle.solvedStateGrid.emplace_back();
        puzzle.cells.emplace_back();
        for (int c = 0; c < boardSize; ++c, ++k) {
            const JsonNode record = savedCells[k];
            // Captures by reference, so it names the cell the loop is at, and the text is built
            // only when a refusal needs it.
            const auto where = [&] { return Utilities::Format("cell {0} (row {1}, column {2}): ", k, r, c); };
            if (!record.IsObject()) {
                return Refuse(where() + "it is not an object");
            }
            if (auto problem = CheckKinds(record, {"placedNumber", "defaultState", "solvedState"}, {"isHint"})) {
                return Refuse(where() + *problem);
            }
            CellData cell;
            cell.placedNumber = record["placedNumber"].AsInt();
            cell.isHint = record["isHint"].AsBool();
            const JsonNode notes = record["notes"];
            if (auto problem = CheckNotes(notes, boardSize)) {
                return Refuse(where() + *problem);
            }
            for (const JsonNode note : notes) {
                cell.notes.push_back(note.AsInt());
            }
            const int defaultValue = record["defaultState"].AsInt();
            const int solvedValue = record["solvedState"].AsInt();
            puzzle.defaultStateGrid.back().push_back(defaultValue);
            puzzle.solvedStateGrid.back().push_back(solvedValue);
            // GetBoardNumber works here because the board size and shift amount are already set.
            const int correct = solvedValue >= 0 ? puzzle.GetBoardNumber(solvedValue) : -1;
            if (auto problem = CheckCellValues(defaultValue, solvedValue, cell.placedNumber, cell.isHint, correct,
                                               !cell.notes.empty(), boardSize)) {
                return Refuse(where() + *problem);
            }
            puzzle.cells.back().push_back(std::move(cell));
        }
    }

    // Runs only after the last cell, as it indexes the complete solution grid.
    if (auto problem = CheckSolution(puzzle)) {
        return Refuse(*problem);
    }

    // A missing stack is accepted and leaves the game without history.
    const JsonNode savedUndoStack = saveData["savedUndoStack"];
    if (!savedUndoStack.IsNone() && !savedUndoStack.IsArray()) {
        return Refuse("\"savedUndoStack\" is not an array");
    }
    int groupIndex = 0;
    for (const JsonNode group : savedUndoStack) {
        if (!group.IsArray()) {
            return Refuse(Utilities::Format("undo group {0}: it is not an array", groupIndex));
        }
        UndoGroup items;
        int itemIndex = 0;
        for (const JsonNode item : group) {
            if (auto problem = CheckUndoItem(item, boardSize)) {
                return Refuse(Utilities::Format("undo group {0} item {1}: {2}", groupIndex, itemIndex, *problem));
            }
            ++itemIndex;
            items.push_back({static_cast<UndoItem::Action>(item["action"].AsInt()), item["row"].AsInt(),
                             item["col"].AsInt(), item["number"].AsInt()});
        }
        // Groups keep their saved order, oldest first, so the stack size at each point still
        // matches the saved mark depths.
        puzzle.undoGroups.push_back(std::move(items));
        ++groupIndex;
    }
    // Needs the finished givens and cells, against which each redone cell is checked.
    puzzle.redoMoves = ReadRedoMoves(saveData["savedRedoStack"], puzzle.defaultStateGrid, puzzle.cells);
    // Must follow the redo list, whose size counts towards the reach. With 5 undo groups and 2
    // redo moves a mark at 7 stays; if the redo list was dropped, the reach is 5 and that mark
    // goes too, since no redo could lead to it.
    puzzle.markDepths =
        ReadMarks(saveData["savedMarks"], static_cast<int>(puzzle.undoGroups.size() + puzzle.redoMoves.size()));
    // logUndosValue keeps its initial false, so a restored game has no undo group open, even when
    // it was saved in the middle of a move.
    return Result<PuzzleData>::Ok(std::move(puzzle));
}

}  // namespace puzzle
