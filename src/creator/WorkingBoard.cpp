/*
 * Holds a puzzle position as numbers, empty-cell bits, the numbers used in each row, column and
 * box, and a candidate mask per cell. Init builds the lookup tables for one board shape, and they
 * stay fixed while the position changes. Placing or clearing a number updates all four parts
 * together through the peer lists, so a search can read them without rescanning the board. Undo
 * works by whole snapshots of the position: BeginUndo pushes one, and EndUndo or EndUndoTo copies
 * one back. The strategy marks and the two stored grids lie outside these snapshots.
 */
#include "creator/WorkingBoard.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "core/Log.h"
#include "creator/DiagnosticLog.h"

namespace creator {

using namespace core;

void WorkingBoard::Init(int rows, int cols)
{
    boxRows = rows;
    boxCols = cols;
    size = rows * cols;
    // There are as many boxes down as a box has columns, and as many across as it has rows: boxes
    // of 2 x 3 cells make a 6 x 6 board with 3 boxes down and 2 across.
    rBoxes = cols;
    cBoxes = rows;
    cellCount = size * size;
    // Rounds up to whole 64-bit words: 36 cells need 1 word, 81 cells need 2.
    emptyWords = (cellCount + 63) / 64;
    // One bit per stored value 0 to size - 1; size 9 gives 511, nine set bits.
    allNumbers = static_cast<Mask>((1u << size) - 1u);
    for (int cell = 0; cell < cellCount; ++cell) {
        rowOf[cell] = static_cast<uint8_t>(cell / size);
        colOf[cell] = static_cast<uint8_t>(cell % size);
        boxOf[cell] = static_cast<uint8_t>(GetBoxIndex(cell / size, cell % size));
    }
    // The order matters: BuildSeenLists reads rowOf and colOf filled above, and Reset needs
    // cellCount and allNumbers.
    BuildUnits();
    BuildSeenLists();
    Reset();
}

// Empties the position and forgets the marks, the stored grids and open undo groups. The tables of
// the board shape and the memory of the undo stack are kept, so a new attempt on the same shape
// needs no Init.
void WorkingBoard::Reset()
{
    state = State{};
    for (int cell = 0; cell < cellCount; ++cell) {
        state.candidates[cell] = allNumbers;
        state.numbers[cell] = -1;
        state.empty[cell / 64] |= uint64_t{1} << (cell % 64);
    }
    marks = StrategyMarks{};
    solvedState.reset();
    unSolvedState.reset();
    undoDepth = 0;
}

void WorkingBoard::BuildUnits()
{
    for (int i = 0; i < size; ++i) {
        int r0 = 0;
        int c0 = 0;
        GetBoxRowCol(i, r0, c0);
        for (int k = 0; k < size; ++k) {
            units[i][k] = static_cast<uint8_t>(CellIndex(i, k));
            // Columns start at MaxSize and boxes at 2 * MaxSize whatever the board's size.
            // UnitCells and state.unitNumbers use the same layout, so the offsets must change
            // together.
            units[MaxSize + i][k] = static_cast<uint8_t>(CellIndex(k, i));
            // k runs through the box row by row: with 2 x 3 boxes, k = 4 is one row down and one
            // column right of the box's first cell.
            units[2 * MaxSize + i][k] = static_cast<uint8_t>(CellIndex(r0 + k / boxCols, c0 + k % boxCols));
        }
    }
}

// The order within allSeen is a contract: first the size - 1 column peers, then the size - 1 row
// peers, then the box peers not yet listed. ColSeenCells and RowSeenCells return slices by these
// positions. On a 9 x 9 board with 3 x 3 boxes that is 8 + 8 + 4 = 20 peers.
void WorkingBoard::BuildSeenLists()
{
    for (int cell = 0; cell < cellCount; ++cell) {
        const int row = rowOf[cell];
        const int col = colOf[cell];
        int count = 0;
        for (int k = 0; k < size; ++k) {
            if (k != row) {
                allSeen[cell][count++] = static_cast<uint8_t>(CellIndex(k, col));
            }
        }
        for (int k = 0; k < size; ++k) {
            if (k != col) {
                allSeen[cell][count++] = static_cast<uint8_t>(CellIndex(row, k));
            }
        }
        const int r0 = row / boxRows * boxRows;
        const int c0 = col / boxCols * boxCols;
        int boxCount = 0;
        for (int i = 0; i < boxRows; ++i) {
            for (int j = 0; j < boxCols; ++j) {
                const int r = r0 + i;
                const int c = c0 + j;
                if (r == row && c == col) {
                    continue;
                }
                // boxSeen takes every other cell of the box, including those in the same row or
                // column, so its length is size - 1 too.
                boxSeen[cell][boxCount++] = static_cast<uint8_t>(CellIndex(r, c));
                // Box peers in the cell's row or column are already listed.
                if (r != row && c != col) {
                    allSeen[cell][count++] = static_cast<uint8_t>(CellIndex(r, c));
                }
            }
        }
        allSeenCount[cell] = static_cast<uint8_t>(count);
        peerBits[cell] = CellBits{};
        for (int k = 0; k < count; ++k) {
            peerBits[cell][allSeen[cell][k] / 64] |= uint64_t{1} << (allSeen[cell][k] % 64);
        }
        // Fills the list up to a multiple of four for the loop in SetNumberAt. Boxes of 2 x 4
        // cells give 7 + 7 + 3 = 17 peers, padded to 20 by repeating the last one; clearing the
        // same bit again changes nothing. allSeenCount keeps the true length for other readers.
        int padded = count;
        for (; padded % 4 != 0; ++padded) {
            allSeen[cell][padded] = allSeen[cell][count - 1];
        }
        allSeenPadded[cell] = static_cast<uint8_t>(padded);
    }
}

void WorkingBoard::GetBoxRowCol(int boxIndex, int& row, int& col) const
{
    // Boxes are numbered left to right, then down, with boxRows boxes side by side. For 2 x 3
    // boxes, box 3 starts at row 2 * (3 / 2) = 2 and column 3 * (3 % 2) = 3.
    row = boxRows * (boxIndex / boxRows);
    col = boxCols * (boxIndex % boxRows);
}

bool WorkingBoard::IsCandidate(int cell, int number) const
{
    return ((state.candidates[cell] >> number) & 1u) != 0;
}

std::vector<int> WorkingBoard::PossibleNumbers(int cell) const
{
    std::vector<int> numbers;
    // m & (m - 1) drops the lowest set bit, so the numbers come out in ascending order.
    for (Mask m = state.candidates[cell]; m != 0; m &= static_cast<Mask>(m - 1)) {
        numbers.push_back(std::countr_zero(m));
    }
    return numbers;
}

std::string WorkingBoard::PossibleNumbersStr(int cell) const
{
    std::string text;
    for (const int n : PossibleNumbers(cell)) {
        if (!text.empty()) {
            text += '_';
        }
        text += std::to_string(n);
    }
    return text;
}

std::string WorkingBoard::CellText(int cell) const
{
    return std::to_string(rowOf[cell]) + "," + std::to_string(colOf[cell]);
}

std::span<const uint8_t> WorkingBoard::UnitCells(UnitKind kind, int i) const
{
    return {units[static_cast<int>(kind) * MaxSize + i].data(), static_cast<std::size_t>(size)};
}

std::span<const uint8_t> WorkingBoard::AllSeenCells(int cell) const
{
    return {allSeen[cell].data(), allSeenCount[cell]};
}

std::span<const uint8_t> WorkingBoard::ColSeenCells(int cell) const
{
    return {allSeen[cell].data(), static_cast<std::size_t>(size - 1)};
}

std::span<const uint8_t> WorkingBoard::RowSeenCells(int cell) const
{
    return {allSeen[cell].data() + (size - 1), static_cast<std::size_t>(size - 1)};
}

std::span<const uint8_t> WorkingBoard::BoxSeenCells(int cell) const
{
    return {boxSeen[cell].data(), static_cast<std::size_t>(size - 1)};
}

// Places a number, or clears the cell when given -1. Placing only adds bits to the unit masks, so
// a filled cell must be cleared before it takes a different number. The number is not checked
// against the cell's candidates. The cell's own candidate mask stays as it is, because a cell is
// not in its own peer list.
void WorkingBoard::SetNumberAt(int cell, int number)
{
    const auto index = static_cast<unsigned>(cell);
    const int old = state.numbers[index];
    if (old == number) {
        return;
    }
    if (number == -1) {
        ClearNumberAt(index, old);
        return;
    }
    state.numbers[index] = static_cast<int8_t>(number);
    state.empty[index / 64u] &= ~(uint64_t{1} << (index % 64u));
    const auto bit = static_cast<Mask>(1u << static_cast<unsigned>(number));
    state.unitNumbers[rowOf[index]] |= bit;
    state.unitNumbers[MaxSize + colOf[index]] |= bit;
    state.unitNumbers[2 * MaxSize + boxOf[index]] |= bit;
    const auto keep = static_cast<Mask>(~bit);
    const uint8_t* peer = allSeen[index].data();
    const uint8_t* const end = peer + allSeenPadded[index];
    // Four peers a round without a remainder loop, which relies on the padded length being a
    // multiple of four.
    for (; peer != end; peer += 4) {
        state.candidates[peer[0]] &= keep;
        state.candidates[peer[1]] &= keep;
        state.candidates[peer[2]] &= keep;
        state.candidates[peer[3]] &= keep;
    }
}

// Clearing is rare (once per clue the creator tries to take away), so it stays out of the
// placement path.
void WorkingBoard::ClearNumberAt(unsigned cell, int old)
{
    state.numbers[cell] = -1;
    state.empty[cell / 64u] |= uint64_t{1} << (cell % 64u);
    const auto keep = static_cast<Mask>(~(1u << static_cast<unsigned>(old)));
    // The unit masks must lose the number before the peers are visited: AddPossibleNumber refuses
    // a number that a unit of the peer still holds, and each peer shares a unit with this cell.
    state.unitNumbers[rowOf[cell]] &= keep;
    state.unitNumbers[MaxSize + colOf[cell]] &= keep;
    state.unitNumbers[2 * MaxSize + boxOf[cell]] &= keep;
    for (const uint8_t peer : AllSeenCells(static_cast<int>(cell))) {
        AddPossibleNumber(peer, old);
    }
}

// Gives a candidate back only if the cell's row, column and box are all free of it, since another
// placed cell may still rule it out. Only placed numbers count here: a candidate removed by
// ClearCandidates also returns if no unit holds it.
void WorkingBoard::AddPossibleNumber(int cell, int number)
{
    Mask& candidates = state.candidates[cell];
    const auto bit = static_cast<Mask>(1u << number);
    if ((candidates & bit) != 0 || (RowNumbers(rowOf[cell]) & bit) != 0 || (ColNumbers(colOf[cell]) & bit) != 0 ||
        (BoxNumbers(boxOf[cell]) & bit) != 0) {
        return;
    }
    candidates |= bit;
}

bool WorkingBoard::ClearCandidates(int cell, Mask numbers)
{
    Mask& candidates = state.candidates[cell];
    // Only candidates still present count as a change, so a caller can tell progress from a
    // repeat. Candidates {0, 1, 3} with numbers {1, 2} lose 1 and return true; a second call
    // returns false.
    const auto cleared = static_cast<Mask>(candidates & numbers);
    if (cleared == 0) {
        return false;
    }
    candidates &= static_cast<Mask>(~cleared);
    return true;
}

// Copies the bytes up to the last candidate in use, which keeps snapshots of small boards cheap.
// This needs State to be plainly copyable with candidates as its last member: anything declared
// after it would be left out.
void WorkingBoard::CopyState(const State& from, State& to) const
{
    std::memcpy(&to, &from, offsetof(State, candidates) + sizeof(Mask) * static_cast<std::size_t>(cellCount));
}

// Opens an undo group by saving the current position on top of the stack; groups may nest.
void WorkingBoard::BeginUndo()
{
    if (undoDepth == undoCapacity) {
        // The first allocation has room for one group per cell and one more, 82 for 81 cells;
        // after that it doubles. Only entries below undoDepth hold saved positions, so only those
        // are moved over.
        const int capacity = undoCapacity == 0 ? cellCount + 1 : 2 * undoCapacity;
        // Left uninitialised, as make_unique_for_overwrite would (which LLVM's library lacks before
        // version 15): every entry is written before it is read.
        std::unique_ptr<State[]> grown(new State[static_cast<std::size_t>(capacity)]);
        for (int k = 0; k < undoDepth; ++k) {
            CopyState(undoStates[k], grown[k]);
        }
        undoStates = std::move(grown);
        undoCapacity = capacity;
    }
    CopyState(state, undoStates[undoDepth]);
    ++undoDepth;
}

void WorkingBoard::EndUndo()
{
    if (undoDepth == 0) {
        Log::Error("[WorkingBoard] EndUndo() : There is no open undo group");
        return;
    }
    // The newest snapshot sits at undoDepth - 1, so the depth goes down before the copy.
    --undoDepth;
    CopyState(undoStates[undoDepth], state);
}

// Closes several groups at once by going straight to the position saved when group `depth` was
// opened. With three groups open, EndUndoTo(1) restores the second snapshot and leaves one group
// open; EndUndoTo(0) closes them all.
void WorkingBoard::EndUndoTo(int depth)
{
    if (depth < 0 || depth >= undoDepth) {
        Log::Error("[WorkingBoard] EndUndoTo(int depth) : There is no open undo group at depth {0}", depth);
        return;
    }
    undoDepth = depth;
    CopyState(undoStates[undoDepth], state);
}

// Closes all groups without restoring anything: the current position stays, and the memory is kept
// for later groups.
void WorkingBoard::ClearUndo()
{
    undoDepth = 0;
}

NumberGrid WorkingBoard::CopyNumbers() const
{
    NumberGrid grid(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size)));
    for (int cell = 0; cell < cellCount; ++cell) {
        grid[rowOf[cell]][colOf[cell]] = state.numbers[cell];
    }
    return grid;
}

void WorkingBoard::SetSolvedState()
{
    solvedState = CopyNumbers();
}

void WorkingBoard::SetUnSolvedState()
{
    unSolvedState = CopyNumbers();
}

// Tests only that no cell is empty. It does not compare numbers within units, so whoever places
// them has to keep them free of conflicts.
bool WorkingBoard::CheckSolved() const
{
    for (int word = 0; word < emptyWords; ++word) {
        if (state.empty[word] != 0) {
            return false;
        }
    }
    return true;
}

// Stored values start at 0, so 0 prints as "A" or "1" and 9 as "J" or "10". Callers handle -1, the
// empty cell, themselves.
std::string WorkingBoard::GetNumberPrintStr(int number) const
{
    if (useLetters) {
        return std::string(1, static_cast<char>('A' + number));
    }
    return std::to_string(number + 1);
}

std::string WorkingBoard::ToString() const
{
    std::string text;
    for (int r = 0; r < size; ++r) {
        if (r > 0) {
            text += '\n';
            if (r % boxRows == 0) {
                text += '\n';
            }
        }
        for (int c = 0; c < size; ++c) {
            if (c > 0 && c % boxCols == 0) {
                text += ' ';
            }
            const int number = Number(CellIndex(r, c));
            text += number == -1 ? std::string("_") : GetNumberPrintStr(number);
        }
    }
    text += "\n\n";
    // The second part lists the empty cells only, as row,column from 0, followed by candidates
    // counted from 1. These stay numeric even when the grid above uses letters.
    for (int r = 0; r < size; ++r) {
        if (r > 0) {
            text += '\n';
        }
        for (int c = 0; c < size; ++c) {
            const int cell = CellIndex(r, c);
            if (HasNumber(cell)) {
                continue;
            }
            text += CellText(cell) + " | ";
            bool first = true;
            for (const int n : PossibleNumbers(cell)) {
                if (!first) {
                    text += '_';
                }
                first = false;
                text += std::to_string(n + 1);
            }
            text += '\n';
        }
    }
    return text;
}

// A row or column of -1 means no restriction: (-1, 4) prints column 4, and (-1, -1) the whole
// board. Lines go to the diagnostic log if one is attached, otherwise to the general log.
void WorkingBoard::PrintPossibleNumbers(int row, int col) const
{
    for (int r = 0; r < size; ++r) {
        if (row != -1 && r != row) {
            continue;
        }
        for (int c = 0; c < size; ++c) {
            if (col != -1 && c != col) {
                continue;
            }
            std::string numbers;
            for (const int n : PossibleNumbers(CellIndex(r, c))) {
                if (!numbers.empty()) {
                    numbers += ',';
                }
                numbers += GetNumberPrintStr(n);
            }
            const std::string line = "r:" + std::to_string(r) + ",c:" + std::to_string(c) + " " + numbers;
            if (diagnosticLog != nullptr) {
                diagnosticLog->Write(line);
            } else {
                Log::Info(line);
            }
        }
    }
}

}  // namespace creator
