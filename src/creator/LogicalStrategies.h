#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "creator/WorkingBoard.h"

namespace creator {

class DiagnosticLog;

// The deductions a person makes, run on the candidates of a WorkingBoard. Each Find...
// returns how many findings made progress in this call.
//
// Placing strategies (naked and hidden singles) go through WorkingBoard::SetNumber, so peers
// follow and an open undo group records the change. Eliminating strategies (naked and hidden
// groups, pointing pairs and triples, box-line reductions) clear candidate flags directly and
// remember each finding in the board's marks as soon as it is found, whether or not it then
// clears anything, so that no later grading step pays for it again.
//
// Units are walked as row i, column i, box i for i = 0 ... size - 1 (boxes left out where a
// strategy does not use them). With verbose logs on, one diagnostic line per finding, most of
// them followed by the board.
class LogicalStrategies {
public:
    LogicalStrategies(WorkingBoard& board, const DiagnosticLog* log, bool printVerboseLogs);

    // One row-major pass filling every empty cell that has exactly one candidate (a cell that
    // becomes single through an earlier placement of the same pass is filled too).
    int FindNakedSingles(bool printLogs);
    // One row-major pass; a cell takes the one candidate that no other empty cell of its row,
    // else its column, else its box has.
    int FindHiddenSingles();
    // Per unit at most one group of groupSize cells whose candidates are exactly groupSize
    // numbers; counts units where it cleared those numbers from the unit's other cells.
    int FindNakedGroups(int groupSize);
    // Per unit at most one group of groupSize numbers possible only in the same groupSize
    // cells; counts units where it cleared the other candidates of those cells.
    int FindHiddenGroups(int groupSize);
    // A box whose candidate n lies in 1 to 3 cells of one row (else one column) clears n from
    // the rest of that line.
    int FindPointingPairs();
    // A row, then a column, whose candidate n lies in 1 to 3 cells of one box clears n from
    // the rest of that box.
    int FindBoxLineReductions();

private:
    using Mask = WorkingBoard::Mask;

    // A short list of cells (or of unit positions), in the order they were appended.
    struct CellList {
        std::array<uint8_t, WorkingBoard::MaxSize> items{};
        int count = 0;

        void Append(int item) { items[count++] = static_cast<uint8_t>(item); }
        std::span<const uint8_t> View() const { return {items.data(), static_cast<std::size_t>(count)}; }
    };
    // Entry n: bit k set when position k of the unit is an empty cell with candidate n.
    using PositionsByNumber = std::array<Mask, WorkingBoard::MaxSize>;

    bool FindHiddenSinglesHelper(int cell, std::span<const uint8_t> seenCells);
    bool FindNakedGroupCells(int kind, int groupSize, std::span<const uint8_t> cells, int numLeft, int startIndex,
                             Mask& groupNumbers, CellList& groupCells);
    bool FindHiddenGroupCells(int kind, int groupSize, const PositionsByNumber& cellsGroupedByNumber, int numLeft,
                              int startIndex, CellList& groupPositions, Mask& groupPositionMask, Mask& groupNumbers);
    int BoxLineReductionHelper(int lineKind, int lineIndex, std::span<const uint8_t> cells);

    PositionsByNumber GetCellsGroupedByNumbers(std::span<const uint8_t> cells) const;
    bool SameRow(std::span<const uint8_t> cells) const;
    bool SameCol(std::span<const uint8_t> cells) const;
    bool SameBox(std::span<const uint8_t> cells) const;
    // Clears numbers from every empty cell of cells that is not in excludeCells.
    bool RemovePossibleNumbers(Mask numbers, std::span<const uint8_t> cells, std::span<const uint8_t> excludeCells);
    // Clears every candidate that is not in numbers from each of cells.
    bool RemovePossibleNumbersForHiddenGroups(Mask numbers, std::span<const uint8_t> cells);
    // "[r,c] [r,c] ...".
    std::string ListToStr(std::span<const uint8_t> cells) const;
    void WriteLine(const std::string& line) const;

    WorkingBoard& board;
    const DiagnosticLog* log;
    bool printVerboseLogs;
};

}  // namespace creator
