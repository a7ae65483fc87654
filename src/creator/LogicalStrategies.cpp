/*
 * Applies solving strategies to one shared WorkingBoard, a call per strategy, and returns how
 * often each made progress. Singles place a number through SetNumberAt; the others turn a unit
 * into bit masks, look for a pattern in them and pass its cells to one of the two Remove...
 * methods. A finding counts only if that removal changed something. The board's marks carry over
 * between calls, so the same call on the same board can find less the second time.
 */
#include "creator/LogicalStrategies.h"

#include <bit>

#include "core/Log.h"
#include "creator/DiagnosticLog.h"

namespace creator {

using namespace core;

namespace {

// Indexed by the same number that is cast to WorkingBoard::UnitKind, so both orders have to agree
// or the log names the wrong unit.
constexpr const char* UnitNames[3] = {"row", "col", "box"};

bool Contains(std::span<const uint8_t> cells, int cell)
{
    for (const uint8_t c : cells) {
        if (c == cell) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The board is held by reference and the log by pointer, so both must outlive this object. A null
// log is allowed.
LogicalStrategies::LogicalStrategies(WorkingBoard& board, const DiagnosticLog* log, bool printVerboseLogs)
    : board(board), log(log), printVerboseLogs(printVerboseLogs)
{
}

// Falls back to the general log when no DiagnosticLog was given.
void LogicalStrategies::WriteLine(const std::string& line) const
{
    if (log != nullptr) {
        log->Write(line);
    } else {
        Log::Info(line);
    }
}

int LogicalStrategies::FindNakedSingles(bool printLogs)
{
    // Only this pass fills cells while it runs, each one as it visits it, so the cells empty
    // at its start are exactly the ones it still finds empty on its way.
    int filled = 0;
    // A copy, not a reference: placing a number changes the board's own set, and the walk must not
    // shift under it.
    const WorkingBoard::CellBits empty = board.EmptyCells();
    for (int word = 0; word < board.EmptyWords(); ++word) {
        // Clearing the lowest set bit each round visits the cells in ascending order: 0b10100
        // gives 2, then 4.
        for (uint64_t bits = empty[word]; bits != 0; bits &= bits - 1) {
            const int cell = word * 64 + std::countr_zero(bits);
            // Read at visit time rather than up front, so a placement earlier in the pass counts.
            // A cell that becomes single after it was passed waits for the next call.
            const Mask candidates = board.Candidates(cell);
            if (!CandidateMask::IsSingle(candidates)) {
                continue;
            }
            board.SetNumberAt(cell, CandidateMask::Lowest(candidates));
            ++filled;
            if (printLogs) {
                WriteLine("NAKED SINGLE at " + board.CellText(cell) + "\n" + board.ToString());
            }
        }
    }
    return filled;
}

int LogicalStrategies::FindHiddenSingles()
{
    int filled = 0;
    const int cellCount = board.CellCount();
    for (int cell = 0; cell < cellCount; ++cell) {
        if (board.HasNumber(cell)) {
            continue;
        }
        // The order matters: the helper places the number itself, and the short circuit then keeps
        // the other two from running on a cell that is already filled. Each cell is thus counted
        // once.
        if (FindHiddenSinglesHelper(cell, board.RowSeenCells(cell)) ||
            FindHiddenSinglesHelper(cell, board.ColSeenCells(cell)) ||
            FindHiddenSinglesHelper(cell, board.BoxSeenCells(cell))) {
            ++filled;
            if (printVerboseLogs) {
                WriteLine("HIDDEN SINGLE at " + board.CellText(cell) + "\n" + board.ToString());
            }
        }
    }
    return filled;
}

// Takes the candidates of every empty peer away from those of the cell; what remains can go
// nowhere else in that unit. With {1,4,6} in the cell and 1 and 6 among the peers, 4 remains and
// is placed. seenCells must not contain the cell itself, or its own candidates would cancel out.
bool LogicalStrategies::FindHiddenSinglesHelper(int cell, std::span<const uint8_t> seenCells)
{
    Mask remaining = board.Candidates(cell);
    for (const uint8_t peer : seenCells) {
        if (remaining == 0) {
            break;
        }
        if (!board.HasNumber(peer)) {
            remaining &= static_cast<Mask>(~board.Candidates(peer));
        }
    }
    // Zero means each candidate has another place. Two or more would claim the same cell, so
    // nothing is placed then either.
    if (CandidateMask::Count(remaining) != 1) {
        return false;
    }
    board.SetNumberAt(cell, std::countr_zero(remaining));
    return true;
}

int LogicalStrategies::FindNakedGroups(int groupSize)
{
    const int size = board.Size();
    if (groupSize < 1 || groupSize > size) {
        return 0;  // no unit has that many cells to form a group
    }
    int found = 0;
    for (int i = 0; i < size; ++i) {
        for (int kind = 0; kind < 3; ++kind) {
            const std::span<const uint8_t> unit = board.UnitCells(static_cast<WorkingBoard::UnitKind>(kind), i);
            Mask groupNumbers = 0;
            CellList groupCells;
            // The removal runs only after a successful search, since it needs the numbers and
            // cells the search fills in. Both start empty for each unit.
            if (!FindNakedGroupCells(kind, groupSize, unit, groupSize, 0, groupNumbers, groupCells) ||
                !RemovePossibleNumbers(groupNumbers, unit, groupCells.View())) {
                continue;
            }
            ++found;
            if (printVerboseLogs) {
                WriteLine(std::string("NAKED GROUP ") + UnitNames[kind] + " at of size " + std::to_string(groupSize) +
                          " at cells " + ListToStr(groupCells.View()) + "\n" + board.ToString());
            }
        }
    }
    return found;
}

// Depth-first over the unit's cells from startIndex: the first set of groupSize cells in this
// order whose candidates together are exactly groupSize numbers. groupCells gets the last
// chosen cell first; each chosen cell is marked at once.
bool LogicalStrategies::FindNakedGroupCells(int kind, int groupSize, std::span<const uint8_t> cells, int numLeft,
                                            int startIndex, Mask& groupNumbers, CellList& groupCells)
{
    const int cellCount = static_cast<int>(cells.size());
    // Prunes branches that cannot be completed: at index 8 of 9 with two cells still to choose,
    // only one is left.
    if (cellCount - startIndex < numLeft) {
        return false;
    }
    // One bit per group size, so a cell used in a pair can still take part in a triple of the same
    // unit kind.
    const uint32_t key = 1u << groupSize;
    for (int k = startIndex; k < cellCount; ++k) {
        const int cell = cells[k];
        uint32_t& cellMarks = board.Marks().nakedGroups[cell][kind];
        if (board.HasNumber(cell) || board.CandidateCount(cell) > groupSize || (cellMarks & key) != 0) {
            continue;
        }
        // Holds only the numbers this cell brings in, so that undoing it leaves those of earlier
        // cells alone. With {2,5} collected, a cell {5,7} adds just 7, and backtracking returns to
        // {2,5}.
        const auto added = static_cast<Mask>(board.Candidates(cell) & ~groupNumbers);
        groupNumbers |= added;
        const int numbers = CandidateMask::Count(groupNumbers);
        // Partial sets may hold fewer numbers than groupSize, but the last cell must bring the
        // union to exactly that. For a triple, {1,2}, {2,3}, {1,3} gives unions of 2, 3 and 3
        // numbers and is accepted.
        const bool complete = numLeft == 1
                                  ? numbers == groupSize
                                  : numbers <= groupSize && FindNakedGroupCells(kind, groupSize, cells, numLeft - 1,
                                                                                k + 1, groupNumbers, groupCells);
        if (complete) {
            // Marks are set only while a success unwinds, so cells that were tried and dropped
            // stay available.
            cellMarks |= key;
            groupCells.Append(cell);
            return true;
        }
        groupNumbers &= static_cast<Mask>(~added);
    }
    return false;
}

int LogicalStrategies::FindHiddenGroups(int groupSize)
{
    const int size = board.Size();
    if (groupSize < 1 || groupSize > size) {
        return 0;
    }
    int found = 0;
    for (int i = 0; i < size; ++i) {
        for (int kind = 0; kind < 3; ++kind) {
            const std::span<const uint8_t> unit = board.UnitCells(static_cast<WorkingBoard::UnitKind>(kind), i);
            const PositionsByNumber grouped = GetCellsGroupedByNumbers(unit);
            CellList positions;
            Mask positionMask = 0;
            Mask groupNumbers = 0;
            if (!FindHiddenGroupCells(kind, groupSize, grouped, groupSize, 0, positions, positionMask, groupNumbers)) {
                continue;
            }
            CellList groupCells;
            // The search works on positions within the unit; the removal and the log need board
            // cells.
            for (const uint8_t position : positions.View()) {
                groupCells.Append(unit[position]);
            }
            if (!RemovePossibleNumbersForHiddenGroups(groupNumbers, groupCells.View())) {
                continue;
            }
            ++found;
            if (printVerboseLogs) {
                WriteLine(std::string("HIDDEN GROUP in ") + UnitNames[kind] + " of size " + std::to_string(groupSize) +
                          " at cells " + ListToStr(groupCells.View()) + "\n" + board.ToString());
            }
        }
    }
    return found;
}

// Depth-first over the numbers from startIndex: the first set of groupSize numbers whose cells
// in the unit are together exactly groupSize cells. groupPositions lists those cells in the
// order they were taken in (each number's new cells in unit order); each chosen number is
// marked at once.
bool LogicalStrategies::FindHiddenGroupCells(int kind, int groupSize, const PositionsByNumber& cellsGroupedByNumber,
                                             int numLeft, int startIndex, CellList& groupPositions,
                                             Mask& groupPositionMask, Mask& groupNumbers)
{
    const int size = board.Size();
    if (size - startIndex < numLeft) {
        return false;
    }
    uint32_t& used = board.Marks().hiddenGroups[kind][groupSize];
    for (int n = startIndex; n < size; ++n) {
        const Mask cells = cellsGroupedByNumber[n];
        const int cellCount = CandidateMask::Count(cells);
        // A number with no open cell here cannot belong to a group, and one with more than
        // groupSize cells cannot fit in it.
        if (cellCount == 0 || cellCount > groupSize || ((used >> n) & 1u) != 0) {
            continue;
        }
        const int lengthBefore = groupPositions.count;
        // Positions already covered are not appended again, so the list never grows longer than
        // the unit.
        const auto added = static_cast<Mask>(cells & ~groupPositionMask);
        for (Mask m = added; m != 0; m &= static_cast<Mask>(m - 1)) {
            groupPositions.Append(std::countr_zero(m));
        }
        groupPositionMask |= added;
        const int taken = CandidateMask::Count(groupPositionMask);
        // For a pair, numbers at positions {1,4} and {1,4} cover two cells and succeed. Numbers at
        // {1,4} and {4,6} cover three, so the second is undone and the next number tried.
        const bool complete =
            numLeft == 1
                ? taken == groupSize
                : taken <= groupSize && FindHiddenGroupCells(kind, groupSize, cellsGroupedByNumber, numLeft - 1, n + 1,
                                                             groupPositions, groupPositionMask, groupNumbers);
        if (complete) {
            // Written only on success, unlike the positions, and therefore needs no undo below.
            groupNumbers |= static_cast<Mask>(1u << n);
            used |= 1u << n;
            return true;
        }
        // Shortening the count is enough to drop this number's positions; later appends overwrite
        // the old entries.
        groupPositions.count = lengthBefore;
        groupPositionMask &= static_cast<Mask>(~added);
    }
    return false;
}

int LogicalStrategies::FindPointingPairs()
{
    const int size = board.Size();
    int found = 0;
    for (int box = 0; box < size; ++box) {
        const std::span<const uint8_t> boxCells = board.BoxCells(box);
        // Taken once per box and still right after removals: all cells of the box that have n are
        // in the excluded list, so clearing n changes no candidate inside the box.
        const PositionsByNumber grouped = GetCellsGroupedByNumbers(boxCells);
        Mask& used = board.Marks().pointing[box];
        for (int n = 0; n < size; ++n) {
            const auto bit = static_cast<Mask>(1u << n);
            const int cellCount = CandidateMask::Count(grouped[n]);
            if ((used & bit) != 0 || cellCount < 1 || cellCount > 3) {
                continue;
            }
            CellList cells;
            for (Mask m = grouped[n]; m != 0; m &= static_cast<Mask>(m - 1)) {
                cells.Append(boxCells[std::countr_zero(m)]);
            }
            const int first = cells.items[0];
            std::string line;
            // A lone cell passes this test trivially, so it clears along its row and its column is
            // not tried.
            if (SameRow(cells.View())) {
                // Marked before the removal, and only once the cells line up. Numbers whose cells
                // are scattered stay unmarked and can be found later, when other eliminations have
                // narrowed them.
                used |= bit;
                if (!RemovePossibleNumbers(bit, board.RowSeenCells(first), cells.View())) {
                    continue;
                }
                line = " in row " + std::to_string(board.RowOf(first));
            } else if (SameCol(cells.View())) {
                used |= bit;
                if (!RemovePossibleNumbers(bit, board.ColSeenCells(first), cells.View())) {
                    continue;
                }
                line = " in column " + std::to_string(board.ColOf(first));
            } else {
                continue;
            }
            ++found;
            if (printVerboseLogs) {
                WriteLine("POINTING PAIR/TRIPLE in box " + std::to_string(box) + line + " for number " +
                          std::to_string(n) + ", cells are: " + ListToStr(cells.View()) + "\n" + board.ToString());
            }
        }
    }
    return found;
}

int LogicalStrategies::FindBoxLineReductions()
{
    int found = 0;
    // Row i is finished before column i is read, so the column sees what the row removed.
    for (int i = 0; i < board.Size(); ++i) {
        found += BoxLineReductionHelper(0, i, board.RowCells(i));
        found += BoxLineReductionHelper(1, i, board.ColCells(i));
    }
    return found;
}

int LogicalStrategies::BoxLineReductionHelper(int lineKind, int lineIndex, std::span<const uint8_t> cells)
{
    const PositionsByNumber grouped = GetCellsGroupedByNumbers(cells);
    Mask& used = board.Marks().boxLine[lineKind][lineIndex];
    int found = 0;
    for (int n = 0; n < board.Size(); ++n) {
        const auto bit = static_cast<Mask>(1u << n);
        const int cellCount = CandidateMask::Count(grouped[n]);
        if ((used & bit) != 0 || cellCount < 1 || cellCount > 3) {
            continue;
        }
        CellList line;
        for (Mask m = grouped[n]; m != 0; m &= static_cast<Mask>(m - 1)) {
            line.Append(cells[std::countr_zero(m)]);
        }
        // Cells spread over several boxes leave the number unmarked, so it is looked at again in a
        // later call.
        if (!SameBox(line.View())) {
            continue;
        }
        used |= bit;
        const int first = line.items[0];
        if (!RemovePossibleNumbers(bit, board.BoxSeenCells(first), line.View())) {
            continue;
        }
        ++found;
        if (printVerboseLogs) {
            const std::string id = (lineKind == 0 ? "row_" : "col_") + std::to_string(lineIndex);
            WriteLine("BOX LINE REDUCTION in box " + std::to_string(board.BoxOf(first)) + " / " + id + " for number " +
                      std::to_string(n) + ", cells are: " + ListToStr(line.View()) + "\n" + board.ToString());
        }
    }
    return found;
}

// Turns the unit from candidates per cell into positions per number. A number possible at
// positions 2 and 5 gets 0b100100; one with no open cell keeps 0. The masks are a snapshot and do
// not follow later changes to the board.
LogicalStrategies::PositionsByNumber LogicalStrategies::GetCellsGroupedByNumbers(std::span<const uint8_t> cells) const
{
    PositionsByNumber grouped{};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int cell = cells[k];
        if (board.HasNumber(cell)) {
            continue;
        }
        const auto position = static_cast<Mask>(1u << k);
        for (Mask m = board.Candidates(cell); m != 0; m &= static_cast<Mask>(m - 1)) {
            grouped[std::countr_zero(m)] |= position;
        }
    }
    return grouped;
}

// Comparing neighbours is enough because equality carries along the list. Lists of zero or one
// cell count as the same row; SameCol and SameBox work alike.
bool LogicalStrategies::SameRow(std::span<const uint8_t> cells) const
{
    for (std::size_t k = 1; k < cells.size(); ++k) {
        if (board.RowOf(cells[k]) != board.RowOf(cells[k - 1])) {
            return false;
        }
    }
    return true;
}

bool LogicalStrategies::SameCol(std::span<const uint8_t> cells) const
{
    for (std::size_t k = 1; k < cells.size(); ++k) {
        if (board.ColOf(cells[k]) != board.ColOf(cells[k - 1])) {
            return false;
        }
    }
    return true;
}

bool LogicalStrategies::SameBox(std::span<const uint8_t> cells) const
{
    for (std::size_t k = 1; k < cells.size(); ++k) {
        if (board.BoxOf(cells[k]) != board.BoxOf(cells[k - 1])) {
            return false;
        }
    }
    return true;
}

bool LogicalStrategies::RemovePossibleNumbers(Mask numbers, std::span<const uint8_t> cells,
                                              std::span<const uint8_t> excludeCells)
{
    bool removed = false;
    for (const uint8_t cell : cells) {
        if (board.HasNumber(cell) || Contains(excludeCells, cell)) {
            continue;
        }
        // The call stands left of the || on purpose: the other way round, clearing would stop
        // after the first cell that changed.
        removed = board.ClearCandidates(cell, numbers) || removed;
    }
    return removed;
}

// Does not test for filled cells, so callers must pass empty ones; hidden groups do, as their
// positions come from empty cells only. With numbers {2,5}, a cell {2,5,8} loses 8.
bool LogicalStrategies::RemovePossibleNumbersForHiddenGroups(Mask numbers, std::span<const uint8_t> cells)
{
    bool removed = false;
    for (const uint8_t cell : cells) {
        removed = board.ClearCandidates(cell, static_cast<Mask>(~numbers)) || removed;
    }
    return removed;
}

// An empty list gives an empty string.
std::string LogicalStrategies::ListToStr(std::span<const uint8_t> cells) const
{
    std::string text;
    for (const uint8_t cell : cells) {
        if (!text.empty()) {
            text += ' ';
        }
        text += '[';
        text += board.CellText(cell);
        text += ']';
    }
    return text;
}

}  // namespace creator
