/*
 * Checks the board's geometry, candidate bookkeeping, undo groups, captured states and text
 * output. Numbers are stored from 0 and -1 means empty, so a 5 in a text row is a 4 in the calls.
 * A cell is named by row and column or by a single index, which CellIndex, RowOf and ColOf
 * convert. Placing a number takes it from the candidates of the cell's peers, and removing it
 * gives it back where no other copy is in sight. Fixture::Capture takes a comparable snapshot,
 * which the undo tests hold against later states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "core/CapturingLogSink.h"
#include "creator/DiagnosticLog.h"
#include "creator/WorkingBoard.h"

using namespace core;
using namespace creator;

namespace {

// Rows and columns of one box; their product is the side of the board and the count of its
// numbers.
struct Shape {
    int boxRows;
    int boxCols;
};

class WorkingBoardShapes : public testing::TestWithParam<Shape> {};

// Peers: every other cell of the row, column and box once, in the documented order; numbering
// of boxes row by row; a fresh board has every number everywhere.
TEST_P(WorkingBoardShapes, NewBoardHasFullCandidatesAndCompletePeerLists)
{
    const auto [boxRows, boxCols] = GetParam();
    WorkingBoard board;
    board.Init(boxRows, boxCols);
    const int size = boxRows * boxCols;
    ASSERT_EQ(board.Size(), size);
    // The counts are the box dimensions swapped: with 2 x 3 boxes the side is 6, which gives 6 / 3
    // = 2 boxes side by side and 6 / 2 = 3 above each other.
    EXPECT_EQ(board.CBoxes(), boxRows);
    EXPECT_EQ(board.RBoxes(), boxCols);

    // The index is an int because a 16 x 16 board has 256 cells: the last index, 255, still fits
    // the uint8_t of the peer lists, but the count does not.
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        const int row = board.RowOf(cell);
        const int col = board.ColOf(cell);
        EXPECT_EQ(board.CandidateCount(cell), size);
        EXPECT_FALSE(board.HasNumber(cell));
        EXPECT_EQ(board.BoxOf(cell), board.GetBoxIndex(row, col));

        const auto all = board.AllSeenCells(cell);
        // Row and column give size - 1 peers each; the box adds (boxRows - 1) * (boxCols - 1)
        // cells that lie in neither. For 3 x 3 boxes that is 16 + 4 = 20, for 2 x 3 boxes 10 + 2 =
        // 12.
        ASSERT_EQ(static_cast<int>(all.size()), 2 * (size - 1) + (size - boxRows - boxCols + 1));
        std::vector<int> expectedOrder;
        // The order is part of the contract: first the cells of the column from top to bottom,
        // then those of the row, then the rest of the box.
        for (int k = 0; k < size; ++k) {
            if (k != row) {
                expectedOrder.push_back(board.CellIndex(k, col));
            }
        }
        for (int k = 0; k < size; ++k) {
            if (k != col) {
                expectedOrder.push_back(board.CellIndex(row, k));
            }
        }
        // Box cells in the same row or column are already listed, so they are skipped to keep each
        // peer unique.
        for (const uint8_t peer : board.BoxSeenCells(cell)) {
            if (board.RowOf(peer) != row && board.ColOf(peer) != col) {
                expectedOrder.push_back(peer);
            }
        }
        EXPECT_EQ(std::vector<int>(all.begin(), all.end()), expectedOrder) << "cell " << board.CellText(cell);

        // Unlike the combined list, these three overlap: each one is complete for its own unit and
        // leaves out only the cell itself.
        for (const auto& seen : {board.RowSeenCells(cell), board.ColSeenCells(cell), board.BoxSeenCells(cell)}) {
            EXPECT_EQ(static_cast<int>(seen.size()), size - 1);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), cell), 0);
        }
        for (const uint8_t peer : board.BoxSeenCells(cell)) {
            EXPECT_EQ(board.BoxOf(peer), board.BoxOf(cell));
        }
    }
    for (int box = 0; box < size; ++box) {
        int row = 0;
        int col = 0;
        board.GetBoxRowCol(box, row, col);
        const auto cells = board.BoxCells(box);
        // Cells of a box come in ascending index order, so the first must be the top left corner
        // that GetBoxRowCol reports.
        EXPECT_EQ(cells.front(), board.CellIndex(row, col)) << "box " << box;
        EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
        std::set<int> boxes;
        for (const uint8_t cell : cells) {
            boxes.insert(board.BoxOf(cell));
        }
        EXPECT_EQ(boxes, std::set<int>{box});
    }
}

// The 1 x 1 board has no peers at all, and in a 1 x 3 box every box peer is also a row peer. 2 x 3
// and 3 x 2 are both there because square boxes would hide swapped rows and columns; 4 x 4 reaches
// the largest byte index.
INSTANTIATE_TEST_SUITE_P(Shapes, WorkingBoardShapes,
                         testing::Values(Shape{1, 1}, Shape{1, 3}, Shape{2, 2}, Shape{2, 3}, Shape{3, 2}, Shape{3, 3},
                                         Shape{4, 4}));

TEST(WorkingBoard, BoxNumberingRunsRowByRow)
{
    WorkingBoard board;
    board.Init(2, 3);
    // With two boxes side by side the index is row / 2 * 2 + col / 3: cell (0, 5) gives 0 + 1 = 1,
    // (2, 0) gives 2 + 0 = 2 and (5, 5) gives 4 + 1 = 5.
    EXPECT_EQ(board.GetBoxIndex(0, 5), 1);
    EXPECT_EQ(board.GetBoxIndex(2, 0), 2);
    EXPECT_EQ(board.GetBoxIndex(5, 5), 5);
    const std::vector<std::pair<int, std::pair<int, int>>> corners = {
        {0, {0, 0}}, {1, {0, 3}}, {2, {2, 0}}, {3, {2, 3}}, {5, {4, 3}}};
    for (const auto& [box, corner] : corners) {
        // Start from values no corner has, so an output left unwritten shows up.
        int row = -1;
        int col = -1;
        board.GetBoxRowCol(box, row, col);
        EXPECT_EQ(std::make_pair(row, col), corner) << "box " << box;
    }
}

TEST(WorkingBoard, PlacingTakesTheNumberFromThePeersOnly)
{
    WorkingBoard board;
    board.Init(3, 3);
    board.SetNumber(0, 0, 4);
    const auto peers = board.AllSeenCells(0);
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        const bool peer = std::find(peers.begin(), peers.end(), cell) != peers.end();
        EXPECT_EQ(board.IsCandidate(cell, 4), !peer) << board.CellText(cell);  // the cell keeps its own
        // The cell itself keeps all nine flags; placing a number does not narrow its own
        // candidates.
        EXPECT_EQ(board.CandidateCount(cell), peer ? 8 : 9) << board.CellText(cell);
    }
    EXPECT_EQ(board.Number(0), 4);
    // The masks use bit n for number n, so a lone 4 gives 1 << 4 = 16. Index 0 stands for the
    // first row, column and box in turn.
    EXPECT_EQ(board.RowNumbers(0), 1u << 4);
    EXPECT_EQ(board.ColNumbers(0), 1u << 4);
    EXPECT_EQ(board.BoxNumbers(0), 1u << 4);
}

TEST(WorkingBoard, ClearingGivesTheNumberBackOnlyWhereNoOtherCopyIsSeen)
{
    WorkingBoard board;
    board.Init(3, 3);
    board.SetNumber(0, 0, 4);
    board.SetNumber(4, 1, 4);  // sees column 1, row 4 and box 3
    // Each peer has to be checked against its own row, column and box before the 4 comes back,
    // since the second 4 still rules it out for some of them.
    board.RemoveNumber(0, 0);

    EXPECT_FALSE(board.HasNumber(0));
    EXPECT_EQ(board.RowNumbers(0), 0u);
    EXPECT_TRUE(board.IsCandidate(board.CellIndex(0, 5), 4)) << "row peer, sees no other 4";
    EXPECT_TRUE(board.IsCandidate(board.CellIndex(7, 0), 4)) << "column peer, sees no other 4";
    EXPECT_FALSE(board.IsCandidate(board.CellIndex(0, 1), 4)) << "row peer in column 1, which holds 4";
    EXPECT_FALSE(board.IsCandidate(board.CellIndex(2, 1), 4)) << "box peer in column 1";
    EXPECT_FALSE(board.IsCandidate(board.CellIndex(4, 0), 4)) << "column peer in row 4";
    // This box peer lies in row 2 and column 2, away from the other 4, so it gets the number back.
    EXPECT_TRUE(board.IsCandidate(board.CellIndex(2, 2), 4));
}

TEST(WorkingBoard, SettingTheSameNumberChangesAndRecordsNothing)
{
    auto board = Fixture::MakeBoard(3, 3, {"5........"});
    Fixture::KeepCandidates(*board, 0, 0, {1, 2});  // a filled cell's flags, to see they stay
    const Fixture::BoardState before = Fixture::Capture(*board);
    board->BeginUndo();
    // The text 5 is stored as 4, so this repeats what the cell holds; the next call does the same
    // for an empty cell.
    board->SetNumber(0, 0, 4);
    board->SetNumber(1, 1, -1);
    // Compared while the group is still open, because the undo could hide a change that was made
    // and then reverted.
    EXPECT_EQ(Fixture::Capture(*board), before);
    board->EndUndo();
    EXPECT_EQ(Fixture::Capture(*board), before);
}

TEST(WorkingBoard, UndoGroupsRevertExactlyAndNest)
{
    auto board = Fixture::MakeBoard(3, 3, {"53..7....", "6..195..."});
    const Fixture::BoardState start = Fixture::Capture(*board);

    board->BeginUndo();
    board->SetNumber(0, 2, 3);
    board->SetNumber(4, 4, 4);
    const Fixture::BoardState afterOuter = Fixture::Capture(*board);
    board->BeginUndo();
    board->SetNumber(8, 8, 8);
    board->SetNumber(8, 0, 0);
    EXPECT_EQ(board->OpenUndoGroups(), 2);
    // EndUndo takes back the changes of the innermost group; it does not keep them. The outer
    // group's two numbers must therefore stay until the next call.
    board->EndUndo();
    EXPECT_EQ(Fixture::Capture(*board), afterOuter);
    board->EndUndo();
    EXPECT_EQ(Fixture::Capture(*board), start);
    EXPECT_EQ(board->OpenUndoGroups(), 0);

    // Without a group, changes are permanent: ClearUndo drops groups without reverting them and
    // EndUndo with no group is refused with a log line.
    board->BeginUndo();
    board->SetNumber(2, 2, 0);
    board->ClearUndo();
    // No group is open after ClearUndo, so this change is not recorded and the refused EndUndo
    // below must leave it in place.
    board->SetNumber(3, 3, 1);
    const Fixture::BoardState kept = Fixture::Capture(*board);
    CapturingLogSink log;
    board->EndUndo();
    EXPECT_EQ(Fixture::Capture(*board), kept);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[WorkingBoard] EndUndo()"));
}

TEST(WorkingBoard, CapturedStatesAreCopiesTakenWhenAsked)
{
    auto board = Fixture::MakeBoard(2, 2, {"12..", "34.."});
    EXPECT_FALSE(board->SolvedState().has_value());
    // Captures the grid as it stands: a solved state need not be full or solved, and here half the
    // cells are empty.
    board->SetSolvedState();
    board->SetNumber(0, 2, 2);
    board->SetUnSolvedState();
    // Made after both captures, so neither may show it; the placement above may appear in the
    // unsolved state only.
    board->RemoveNumber(0, 0);
    const NumberGrid solved = {{0, 1, -1, -1}, {2, 3, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    NumberGrid unsolved = solved;
    unsolved[0][2] = 2;
    EXPECT_EQ(board->SolvedState().value(), solved);
    EXPECT_EQ(board->UnSolvedState().value(), unsolved);
    EXPECT_FALSE(board->CheckSolved());
}

TEST(WorkingBoard, TextRenderingShowsBandsAndEmptyCellsWithCandidates)
{
    auto board = Fixture::MakeBoard(2, 2, {"1.34", "3412", "2143", "432."});
    // Boxes are set apart by a space and bands by a blank line, also after the last band. Then
    // come the candidates of the empty cells, with one line break between board rows: rows 1 and 2
    // have no empty cell and leave just their breaks.
    EXPECT_EQ(board->ToString(), "1_ 34\n34 12\n\n21 43\n43 2_\n\n0,1 | 2\n\n\n\n3,3 | 1\n");
    // This string holds the stored numbers, so the candidate shown as 2 in the full text is a 1
    // here.
    EXPECT_EQ(board->PossibleNumbersStr(board->CellIndex(0, 1)), "1");
    EXPECT_EQ(board->CellText(board->CellIndex(3, 3)), "3,3");
    board->SetUseLettersInsteadOfNumbers(true);
    EXPECT_EQ(board->ToString().substr(0, 6), "A_ CD\n");
    EXPECT_NE(board->ToString().find("0,1 | 2\n"), std::string::npos) << "candidate lines stay in digits";

    std::vector<std::string> lines;
    DiagnosticLog log([&lines](std::string_view line) { lines.emplace_back(line); });
    board->SetDiagnosticLog(&log);
    // A column of -1 prints the whole row. Filled cells are printed too, each with the one flag it
    // has left.
    board->PrintPossibleNumbers(0, -1);
    EXPECT_EQ(lines, (std::vector<std::string>{"r:0,c:0 A", "r:0,c:1 B", "r:0,c:2 C", "r:0,c:3 D"}));
}

TEST(WorkingBoard, TextOfAFullBoardHasNoCandidateLines)
{
    const std::vector<std::string> rows = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                           "713924856", "961537284", "287419635", "345286179"};
    auto board = Fixture::MakeBoard(3, 3, rows);
    ASSERT_TRUE(board->CheckSolved());
    // With no empty cell, the candidate part shrinks to the breaks between nine rows, which makes
    // eight.
    const std::string expected =
        "534 678 912\n672 195 348\n198 342 567\n\n859 761 423\n426 853 791\n713 924 856\n\n"
        "961 537 284\n287 419 635\n345 286 179\n\n" +
        std::string(8, '\n');
    EXPECT_EQ(board->ToString(), expected);
    EXPECT_EQ(board->PossibleNumbersStr(0), "4") << "a filled cell keeps the flags of its peers' numbers";
}

}  // namespace
