/*
 * Checks single solving steps of a 9 by 9 sudoku on boards whose candidates are cut down by hand
 * until one pattern stands out. Each test sets up a board with 3 by 3 boxes, removes candidates
 * and then builds the strategies over that same board, so the effects are read back from the
 * board: its numbers, candidates and marks. The find calls return how many findings they made, and
 * several tests repeat a call to show that a finding is not taken twice. Rows, columns, boxes and
 * numbers count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "creator/DiagnosticLog.h"
#include "creator/LogicalStrategies.h"

using namespace creator;

namespace {

using Fixture::Candidates;
using Fixture::KeepCandidates;
using Fixture::RemoveCandidates;
using Cells = std::vector<std::pair<int, int>>;

// Cells are (row, column) pairs, so the fixed column goes second: column 0 with rows 1 and 2 gives
// (1, 0) and (2, 0).
Cells ColumnCells(int col, std::vector<int> rows)
{
    Cells cells;
    for (const int row : rows) {
        cells.emplace_back(row, col);
    }
    return cells;
}

Cells RowCells(int row, std::vector<int> cols)
{
    Cells cells;
    for (const int col : cols) {
        cells.emplace_back(row, col);
    }
    return cells;
}

const std::vector<int> AllNine = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// A placement takes its number from the other cells of the row at once, while the pass moves on
// through the cells in order. A cell that becomes single is therefore filled in this pass if it
// lies ahead, and left for another pass if it lies behind.
TEST(NakedSingles, OnePassFillsLaterSinglesButNotEarlierOnes)
{
    struct Case {
        const char* name;
        std::vector<int> first;   // candidates of (0, 0)
        std::vector<int> second;  // candidates of (0, 5)
        std::vector<int> third;   // candidates of (0, 8)
        int filled;
        // -1 stands for a cell that is still empty.
        std::vector<int> numbers;  // (0, 0), (0, 5), (0, 8) afterwards
    };
    // In the first case 1 goes into (0, 5), which cuts (0, 8) from {1, 3} to {3} and (0, 0) from
    // {0, 1, 2} to {0, 2}. The former is filled next, the latter still has two choices, so the
    // count is 2.
    const std::vector<Case> cases = {
        // (0, 8) becomes single only through (0, 5)'s placement, later in the same pass.
        {"later cell follows", {0, 1, 2}, {1}, {1, 3}, 2, {-1, 1, 3}},
        // Two singles with the same number: the second loses it and is skipped.
        {"same number twice", {0, 1, 2}, {1}, {1}, 1, {-1, 1, -1}},
        // (0, 0) becomes single through (0, 5), but the pass has gone past it.
        {"earlier cell waits", {0, 1}, {1}, {3, 4}, 1, {-1, 1, -1}},
    };
    for (const Case& test : cases) {
        WorkingBoard board;
        board.Init(3, 3);
        const auto keep = [&](int col, const std::vector<int>& numbers) {
            WorkingBoard::Mask mask = 0;
            for (const int n : numbers) {
                mask = static_cast<WorkingBoard::Mask>(mask | (1u << n));
            }
            // ClearCandidates takes the numbers to remove, so the wanted ones are inverted: {0, 1,
            // 2} gives the mask 7, and its complement strikes 3 to 8.
            board.ClearCandidates(board.CellIndex(0, col), static_cast<WorkingBoard::Mask>(~mask));
        };
        keep(0, test.first);
        keep(5, test.second);
        keep(8, test.third);
        LogicalStrategies strategies(board, nullptr, false);
        EXPECT_EQ(strategies.FindNakedSingles(false), test.filled) << test.name;
        const std::vector<int> numbers = {board.Number(0), board.Number(5), board.Number(8)};
        EXPECT_EQ(numbers, test.numbers) << test.name;
    }
}

// (0, 0) is a hidden single twice over, for 6 by its row and for 1 by its column. Finding 6 there
// shows which test decides.
TEST(HiddenSingles, RowTestComesBeforeColumnAndBox)
{
    WorkingBoard board;
    board.Init(3, 3);
    // Row 0: only (0, 0) may hold 7 (index 6). Column 0: only (0, 0) may hold 2 (index 1).
    KeepCandidates(board, 0, 0, {1, 6});
    RemoveCandidates(board, RowCells(0, {1, 2, 3, 4, 5, 6, 7, 8}), {6});
    RemoveCandidates(board, ColumnCells(0, {1, 2, 3, 4, 5, 6, 7, 8}), {1});
    LogicalStrategies strategies(board, nullptr, false);
    EXPECT_EQ(strategies.FindHiddenSingles(), 1);
    EXPECT_EQ(board.Number(0), 6);
    // With (0, 0) filled, 1 has no cell left in column 0; a number without a place must not be
    // reported as a single.
    EXPECT_EQ(strategies.FindHiddenSingles(), 0);
}

TEST(NakedGroups, PairClearsItsNumbersFromTheUnitOnceAndIsMarked)
{
    WorkingBoard board;
    board.Init(3, 3);
    KeepCandidates(board, 0, 0, {0, 3});
    KeepCandidates(board, 0, 4, {0, 3});  // same row, different boxes and columns
    LogicalStrategies strategies(board, nullptr, false);
    EXPECT_EQ(strategies.FindNakedGroups(2), 1);
    for (const int col : {1, 2, 3, 5, 6, 7, 8}) {
        EXPECT_EQ(Candidates(board, 0, col), (std::vector<int>{1, 2, 4, 5, 6, 7, 8})) << "col " << col;
    }
    EXPECT_EQ(Candidates(board, 1, 0).size(), 9u) << "other rows keep everything";
    EXPECT_EQ(strategies.FindNakedGroups(2), 0) << "the same pair is not taken again";
}

// The rest of the row lacks 0 and 3 before the search starts, so the pair is real but changes
// nothing. The return value counts findings that made progress; the mark records the pair all the
// same.
TEST(NakedGroups, PairWithNothingToClearIsMarkedButNotCounted)
{
    WorkingBoard board;
    board.Init(3, 3);
    KeepCandidates(board, 0, 0, {0, 3});
    KeepCandidates(board, 0, 4, {0, 3});
    RemoveCandidates(board, RowCells(0, {1, 2, 3, 5, 6, 7, 8}), {0, 3});
    LogicalStrategies strategies(board, nullptr, false);
    EXPECT_EQ(strategies.FindNakedGroups(2), 0);
    // These marks are kept per cell and per kind of unit, 0 for rows and 1 for columns. A pair
    // sets bit 2, its size, whatever numbers it holds.
    const uint32_t pairKey = 1u << 2;
    EXPECT_NE(board.Marks().nakedGroups[board.CellIndex(0, 0)][0] & pairKey, 0u);
    EXPECT_NE(board.Marks().nakedGroups[board.CellIndex(0, 4)][0] & pairKey, 0u);
    EXPECT_EQ(board.Marks().nakedGroups[board.CellIndex(0, 0)][1] & pairKey, 0u) << "no column pair";
}

TEST(NakedGroups, TripleOfPartialCandidatesIsFound)
{
    WorkingBoard board;
    board.Init(3, 3);
    // {1,2}, {2,3}, {1,3} in column 4: together exactly three numbers.
    KeepCandidates(board, 0, 4, {1, 2});
    KeepCandidates(board, 4, 4, {2, 3});
    KeepCandidates(board, 8, 4, {1, 3});
    LogicalStrategies strategies(board, nullptr, false);
    // Any two of these cells already cover three numbers, so there is no pair, and the board
    // reaches the next call unchanged.
    EXPECT_EQ(strategies.FindNakedGroups(2), 0);
    EXPECT_EQ(strategies.FindNakedGroups(3), 1);
    EXPECT_EQ(Candidates(board, 2, 4), (std::vector<int>{0, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Candidates(board, 4, 4), (std::vector<int>{2, 3}));
}

// Two numbers with just two possible cells in a unit claim those cells. The strategy therefore
// removes candidates inside the pair's cells, where a naked pair removes them from the cells
// around it.
TEST(HiddenGroups, PairStripsEveryOtherCandidateFromItsCells)
{
    WorkingBoard board;
    board.Init(3, 3);
    // In column 0, numbers 3 and 6 (indexes 2 and 5) fit only (0, 0) and (5, 0).
    RemoveCandidates(board, ColumnCells(0, {1, 2, 3, 4, 6, 7, 8}), {2, 5});
    LogicalStrategies strategies(board, nullptr, false);
    EXPECT_EQ(strategies.FindHiddenGroups(2), 1);
    EXPECT_EQ(Candidates(board, 0, 0), (std::vector<int>{2, 5}));
    EXPECT_EQ(Candidates(board, 5, 0), (std::vector<int>{2, 5}));
    EXPECT_EQ(Candidates(board, 1, 0).size(), 7u);
    // Hidden groups are marked by the numbers they use, not by size as naked groups are: bits 2
    // and 5 give 4 + 32 = 36.
    const uint32_t columnPairs = board.Marks().hiddenGroups[1][2];
    EXPECT_EQ(columnPairs, (1u << 2) | (1u << 5));
    EXPECT_EQ(strategies.FindHiddenGroups(2), 0);
}

TEST(PointingPairs, BoxLimitedToOneRowClearsTheRestOfTheRow)
{
    WorkingBoard board;
    board.Init(3, 3);
    // In box 0, 5 (index 4) fits only (0, 0) and (0, 1).
    RemoveCandidates(board, {{0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {4});
    LogicalStrategies strategies(board, nullptr, false);
    EXPECT_EQ(strategies.FindPointingPairs(), 1);
    for (int col = 3; col < 9; ++col) {
        EXPECT_FALSE(board.IsCandidate(board.CellIndex(0, col), 4)) << "col " << col;
    }
    EXPECT_TRUE(board.IsCandidate(board.CellIndex(0, 0), 4));
    EXPECT_TRUE(board.IsCandidate(board.CellIndex(1, 3), 4));
    EXPECT_NE(board.Marks().pointing[0] & (1u << 4), 0u);
    EXPECT_EQ(strategies.FindPointingPairs(), 0);
}

// A lone cell lies in a row and a column at once, so the order of the tests decides which line is
// cleared. Two boxes have a finding here, yet the count is 1 because the one in box 8 removes
// nothing.
TEST(PointingPairs, SingleCellCountsAsARowAndUselessFindingsAreStillMarked)
{
    WorkingBoard board;
    board.Init(3, 3);
    // In box 4, 9 (index 8) fits only (3, 3): it leaves the rest of row 3, not of column 3.
    RemoveCandidates(board, {{3, 4}, {3, 5}, {4, 3}, {4, 4}, {4, 5}, {5, 3}, {5, 4}, {5, 5}}, {8});
    // In box 8, 1 (index 0) fits only (6, 6) and (7, 6), and column 6 has no other 1.
    RemoveCandidates(board, {{6, 7}, {6, 8}, {7, 7}, {7, 8}, {8, 6}, {8, 7}, {8, 8}}, {0});
    RemoveCandidates(board, ColumnCells(6, {0, 1, 2, 3, 4, 5}), {0});
    LogicalStrategies strategies(board, nullptr, false);
    EXPECT_EQ(strategies.FindPointingPairs(), 1);
    EXPECT_FALSE(board.IsCandidate(board.CellIndex(3, 0), 8));
    EXPECT_TRUE(board.IsCandidate(board.CellIndex(0, 3), 8));
    EXPECT_NE(board.Marks().pointing[8] & 1u, 0u) << "marked although it cleared nothing";
}

// The reverse of a pointing pair: column 0 needs its 7 inside box 0, so the six box cells outside
// that column lose it.
TEST(BoxLineReductions, ColumnLimitedToOneBoxClearsTheRestOfTheBox)
{
    WorkingBoard board;
    board.Init(3, 3);
    // In column 0, 8 (index 7) fits only (0, 0) and (1, 0), both in box 0.
    RemoveCandidates(board, ColumnCells(0, {2, 3, 4, 5, 6, 7, 8}), {7});
    LogicalStrategies strategies(board, nullptr, false);
    EXPECT_EQ(strategies.FindBoxLineReductions(), 1);
    for (const auto& [row, col] : Cells{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}) {
        EXPECT_FALSE(board.IsCandidate(board.CellIndex(row, col), 7)) << row << "," << col;
    }
    EXPECT_TRUE(board.IsCandidate(board.CellIndex(0, 3), 7));
    EXPECT_NE(board.Marks().boxLine[1][0] & (1u << 7), 0u);
    EXPECT_EQ(strategies.FindBoxLineReductions(), 0);
}

TEST(LogicalStrategies, VerboseLinesNameTheFindingThenShowTheBoard)
{
    WorkingBoard board;
    board.Init(3, 3);
    KeepCandidates(board, 0, 0, {0, 3});
    KeepCandidates(board, 0, 4, {0, 3});
    // (0, 0) is already down to {0, 3}, so of the two cells this list spares in box 0 just (0, 1)
    // can hold 4, and the message names that cell alone.
    RemoveCandidates(board, {{0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {4});
    std::vector<std::string> lines;
    DiagnosticLog log([&lines](std::string_view line) { lines.emplace_back(line); });
    LogicalStrategies strategies(board, &log, true);
    ASSERT_EQ(strategies.FindNakedGroups(2), 1);
    ASSERT_EQ(strategies.FindPointingPairs(), 1);
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(lines[0].rfind("NAKED GROUP row at of size 2 at cells [0,4] [0,0]\n", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("POINTING PAIR/TRIPLE in box 0 in row 0 for number 4, cells are: [0,1]\n", 0), 0u)
        << lines[1];
    // The last line is the one to compare with the board as it stands now; the first was written
    // before the pointing pair changed the candidates.
    EXPECT_NE(lines[1].find(board.ToString()), std::string::npos);
}

}  // namespace
