#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "creator/CandidateMask.h"

namespace creator {

class DiagnosticLog;

// A grid of numbers, [row][col]: 0 ... size - 1 for a number, -1 for an empty cell.
using NumberGrid = std::vector<std::vector<int>>;

// The creator's own board: numbers, every cell's candidates, and undo groups that take a
// run of placements back exactly. Not the board the player plays on (PuzzleData).
//
// Layout. Cells are addressed by index row * size + col (an uint8_t: at most 16 x 16 cells).
// Everything that undo must restore sits in one flat State, so an undo group is one copy of
// it up to the candidates of the board's last cell:
//
//   State.unitNumbers    [0, 16) rows | [16, 32) columns | [32, 48) boxes   bit n: n is placed
//   State.empty          4 x 64 bits, bit i: cell i holds no number
//   State.numbers[i]     the number of cell i, -1 when empty
//   State.candidates[i]  bit n: n is a candidate of cell i
//
// A cell's candidate count is the number of bits of its candidates (counted on demand).
//
// Peers, units and the row, column and box of every cell are computed once in Init:
//   allSeen[i]  column peers top to bottom, then row peers left to right, then the box peers
//               that share neither, row by row (so rowSeen and colSeen are slices of it);
//   boxSeen[i]  every other cell of the box, row by row;
//   units       [0, size) rows, [16, 16 + size) columns, [32, 32 + size) boxes, cells in
//               board order (boxes row by row).
// Boxes are numbered row by row, left to right, cBoxes (= boxRows) boxes per band.
//
// Numbers are 0 ... size - 1 inside the board; only the text renderings show them as
// 1 ... size (or as letters). A filled cell's candidates go on being updated like any other
// cell's: nothing reads them while it is filled (PrintPossibleNumbers shows them), and once it
// is cleared they are its candidates again.
//
// Rows, columns, cell indexes and numbers passed in lie on the board (numbers may be -1
// where stated): callers guarantee it, as the creator's own loops do.
class WorkingBoard {
public:
    static constexpr int MaxSize = 16;
    static constexpr int MaxCells = MaxSize * MaxSize;
    using Mask = CandidateMask::Mask;
    // Bit i of word i / 64: cell i.
    using CellBits = std::array<uint64_t, MaxCells / 64>;

    enum class UnitKind { Row = 0, Col = 1, Box = 2 };

    // What the eliminating strategies remember they have used (one bit per key), so that a
    // finding is not taken again on a later grading step. Ends with the board.
    struct StrategyMarks {
        // Naked groups a cell belongs to: bit groupSize of [cell][unit kind].
        std::array<std::array<uint32_t, 3>, MaxCells> nakedGroups{};
        // Numbers taken into a hidden group: [unit kind][groupSize] (no unit index: a number
        // used in a hidden group of one row is not taken into one of that size in any row).
        std::array<std::array<uint32_t, MaxSize + 1>, 3> hiddenGroups{};
        // Pointing pairs and triples: [box], bit number.
        std::array<Mask, MaxSize> pointing{};
        // Box-line reductions: [0 row / 1 column][line index], bit number.
        std::array<std::array<Mask, MaxSize>, 2> boxLine{};
    };

    WorkingBoard() = default;

    // Builds an empty board of boxRows x boxCols boxes: every cell empty with every number a
    // candidate, no marks, no undo group. Both sides lie in 1 ... 16 with a product of at
    // most 16 (the caller checks).
    void Init(int boxRows, int boxCols);
    // Empties the board again for a new attempt on the same shape, as Init leaves it, keeping
    // what Init computed for the shape (units, peers) and the undo groups' room.
    void Reset();

    int Size() const { return size; }
    int BoxRows() const { return boxRows; }
    int BoxCols() const { return boxCols; }
    int RBoxes() const { return rBoxes; }
    int CBoxes() const { return cBoxes; }
    int CellCount() const { return cellCount; }
    Mask AllNumbers() const { return allNumbers; }

    bool UseLettersInsteadOfNumbers() const { return useLetters; }
    void SetUseLettersInsteadOfNumbers(bool value) { useLetters = value; }

    int GetBoxIndex(int row, int col) const { return cBoxes * (row / boxRows) + col / boxCols; }
    // The top-left cell of a box.
    void GetBoxRowCol(int boxIndex, int& row, int& col) const;

    int CellIndex(int row, int col) const { return row * size + col; }
    int RowOf(int cell) const { return rowOf[cell]; }
    int ColOf(int cell) const { return colOf[cell]; }
    int BoxOf(int cell) const { return boxOf[cell]; }

    int Number(int cell) const { return state.numbers[cell]; }
    bool HasNumber(int cell) const { return state.numbers[cell] != -1; }
    Mask Candidates(int cell) const { return state.candidates[cell]; }
    int CandidateCount(int cell) const { return CandidateMask::Count(state.candidates[cell]); }
    bool IsCandidate(int cell, int number) const;
    // The candidates in ascending order.
    std::vector<int> PossibleNumbers(int cell) const;
    // The candidates in ascending order as 0-based decimals joined by "_"; empty for none.
    std::string PossibleNumbersStr(int cell) const;
    // "{row},{col}".
    std::string CellText(int cell) const;

    // The cells that hold no number; EmptyWords() words of it are in use.
    const CellBits& EmptyCells() const { return state.empty; }
    int EmptyWords() const { return emptyWords; }

    Mask RowNumbers(int row) const { return state.unitNumbers[row]; }
    Mask ColNumbers(int col) const { return state.unitNumbers[MaxSize + col]; }
    Mask BoxNumbers(int box) const { return state.unitNumbers[2 * MaxSize + box]; }

    // The cells of row, column or box i in board order.
    std::span<const uint8_t> UnitCells(UnitKind kind, int i) const;
    std::span<const uint8_t> RowCells(int row) const { return UnitCells(UnitKind::Row, row); }
    std::span<const uint8_t> ColCells(int col) const { return UnitCells(UnitKind::Col, col); }
    std::span<const uint8_t> BoxCells(int box) const { return UnitCells(UnitKind::Box, box); }

    std::span<const uint8_t> AllSeenCells(int cell) const;
    std::span<const uint8_t> RowSeenCells(int cell) const;
    std::span<const uint8_t> ColSeenCells(int cell) const;
    std::span<const uint8_t> BoxSeenCells(int cell) const;
    // AllSeenCells as a set: bit i of word i / 64 for peer i.
    const CellBits& PeerBits(int cell) const { return peerBits[cell]; }

    // Places number (0 ... size - 1) or, with -1, clears the cell. The peers' candidates follow:
    // a placed number stops being a candidate of every peer; a cleared number becomes one again
    // for each peer that sees no other copy of it. The cell's own candidates stay as they are.
    // Setting the number the cell already has does nothing.
    void SetNumber(int row, int col, int number) { SetNumberAt(CellIndex(row, col), number); }
    void RemoveNumber(int row, int col) { SetNumberAt(CellIndex(row, col), -1); }
    void SetNumberAt(int cell, int number);

    // For the eliminating strategies: clears the given candidates of a cell directly (no
    // unit set changes, no undo record). True when at least one was a candidate.
    bool ClearCandidates(int cell, Mask numbers);

    // Undo groups. BeginUndo opens a group; EndUndo closes the newest one and puts the board
    // back exactly as it was when that group was opened (numbers, candidates, counts, unit
    // sets). Changes made while no group is open are permanent. The creator changes the board
    // inside a group only through SetNumber, whose every effect this takes back; the
    // strategies' direct candidate edits and marks are not meant to be undone (they run only
    // while grading, with no group open). ClearUndo drops every group without reverting.
    // EndUndo with no open group is a caller error: logged, nothing happens.
    void BeginUndo();
    void EndUndo();
    void ClearUndo();
    // Closes the groups opened since OpenUndoGroups() was depth, newest first, in one step:
    // the board is back as it was when group depth was opened. A depth with no open group
    // there is a caller error: logged, nothing happens.
    void EndUndoTo(int depth);
    int OpenUndoGroups() const { return undoDepth; }

    // Copies of every cell's number, row by row, taken now; later changes leave them alone.
    void SetSolvedState();
    void SetUnSolvedState();
    const std::optional<NumberGrid>& SolvedState() const { return solvedState; }
    const std::optional<NumberGrid>& UnSolvedState() const { return unSolvedState; }

    // True when every cell holds a number.
    bool CheckSolved() const;

    StrategyMarks& Marks() { return marks; }
    const StrategyMarks& Marks() const { return marks; }

    // The grid (a blank line between bands of boxes, a space between boxes, "_" for empty),
    // "\n\n", then one line per row listing its empty cells with their candidates (1-based).
    std::string ToString() const;
    // One diagnostic line per selected cell, "r:{0},c:{1} {2}"; row or col -1 selects all.
    void PrintPossibleNumbers(int row, int col) const;
    // Where PrintPossibleNumbers writes; nullptr (the default) means the game's log.
    void SetDiagnosticLog(const DiagnosticLog* log) { diagnosticLog = log; }

private:
    struct State {
        std::array<Mask, 3 * MaxSize> unitNumbers;
        CellBits empty;
        std::array<int8_t, MaxCells> numbers;
        std::array<Mask, MaxCells> candidates;
    };

    // Peer lists are padded to a multiple of 4 with repeats of their last peer, so that the
    // placement loop runs unrolled; removing a candidate twice is the same as once.
    static constexpr int MaxPeers = 3 * MaxSize;

    void BuildUnits();
    void BuildSeenLists();
    [[gnu::noinline]] void ClearNumberAt(unsigned cell, int old);
    void AddPossibleNumber(int cell, int number);
    std::string GetNumberPrintStr(int number) const;
    NumberGrid CopyNumbers() const;
    void CopyState(const State& from, State& to) const;

    int size = 0;
    int boxRows = 0;
    int boxCols = 0;
    int rBoxes = 0;
    int cBoxes = 0;
    int cellCount = 0;
    int emptyWords = 0;
    Mask allNumbers = 0;
    bool useLetters = false;

    State state{};
    std::array<uint8_t, MaxCells> rowOf{};
    std::array<uint8_t, MaxCells> colOf{};
    std::array<uint8_t, MaxCells> boxOf{};
    std::array<std::array<uint8_t, MaxSize>, 3 * MaxSize> units{};
    std::array<std::array<uint8_t, MaxPeers>, MaxCells> allSeen{};
    std::array<uint8_t, MaxCells> allSeenCount{};
    std::array<uint8_t, MaxCells> allSeenPadded{};
    std::array<std::array<uint8_t, MaxSize>, MaxCells> boxSeen{};
    std::array<CellBits, MaxCells> peerBits{};

    StrategyMarks marks;
    std::optional<NumberGrid> solvedState;
    std::optional<NumberGrid> unSolvedState;

    // Undo group k is the State saved at its BeginUndo: undoStates[k]. Room for cellCount + 1
    // groups is made on the first BeginUndo (the solver opens one per level and fills at least
    // one cell per level); beyond that the stack grows.
    std::unique_ptr<State[]> undoStates;
    int undoCapacity = 0;
    int undoDepth = 0;

    const DiagnosticLog* diagnosticLog = nullptr;
};

}  // namespace creator
