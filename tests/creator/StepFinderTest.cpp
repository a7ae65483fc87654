/*
 * Tests the search for logical solving steps on positions drawn directly in candidates. Position
 * starts from an empty board and only ever removes candidates, so a test states just the
 * restrictions that make up its pattern. The table pairs each technique with such a position, one
 * deduction the step must contain and, where given, the sentence shown to the player; one loop
 * runs them all. Further tests cover near misses that must yield nothing, the order in which
 * FindNextStep prefers techniques, finished and contradictory boards, and boxes that are not
 * square. Rows, columns, boxes and digits are 0-based in the code and 1-based in the sentences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "creator/CandidateGrid.h"
#include "creator/StepDescription.h"
#include "creator/StepFinder.h"

using namespace creator;

namespace {

using Grid = std::vector<std::vector<int>>;
using RowCol = std::pair<int, int>;

// A size x size board of -1, the mark for an empty cell. The 4 x 4 tests write their numbers into
// it.
Grid EmptyNumbers(int size)
{
    return Grid(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size), -1));
}

// A position drawn in candidates: an empty board whose candidates the case narrows down.
struct Position {
    // Shared by the helpers below, which narrow it in turn. Restrictions add up: a candidate taken
    // by one call is not put back by a later one.
    CandidateGrid grid;

    // With no number placed, each cell starts with all its candidates open, so whatever is missing
    // later was removed by the case itself.
    explicit Position(int boxRows = 3, int boxCols = 3) : grid(boxRows, boxCols, EmptyNumbers(boxRows * boxCols)) {}

    // Row by row, the numbering the grid and the steps use: on 9 x 9, row 4, column 4 is cell 40.
    int Cell(int row, int col) const { return row * grid.Size() + col; }

    // Leaves the cell exactly these candidates.
    void Keep(int row, int col, std::initializer_list<int> digits)
    {
        for (int digit = 0; digit < grid.Size(); ++digit) {
            if (std::find(digits.begin(), digits.end(), digit) == digits.end()) {
                grid.Eliminate(Cell(row, col), digit);
            }
        }
    }

    // Takes the digit from every cell of the row except the listed columns.
    void DigitInRowOnly(int digit, int row, std::initializer_list<int> cols)
    {
        for (int col = 0; col < grid.Size(); ++col) {
            if (std::find(cols.begin(), cols.end(), col) == cols.end()) {
                grid.Eliminate(Cell(row, col), digit);
            }
        }
    }

    // The column counterpart of DigitInRowOnly. The listed cells keep their other candidates, so
    // two listed rows make a strong link on the digit without making a two-candidate cell.
    void DigitInColumnOnly(int digit, int col, std::initializer_list<int> rows)
    {
        for (int row = 0; row < grid.Size(); ++row) {
            if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
                grid.Eliminate(Cell(row, col), digit);
            }
        }
    }

    // Takes the digit from every cell of the box except the listed ones.
    void DigitInBoxOnly(int digit, int box, std::initializer_list<RowCol> cells)
    {
        // Boxes come after the rows and columns in the house numbering, hence the 2 * Size(): box
        // 0 is house 18 on 9 x 9, and box 1 is house 13 on 6 x 6.
        for (const uint8_t cell : grid.HouseCells(2 * grid.Size() + box)) {
            const RowCol at{cell / grid.Size(), cell % grid.Size()};
            if (std::find(cells.begin(), cells.end(), at) == cells.end()) {
                grid.Eliminate(cell, digit);
            }
        }
    }
};

// One position and what its step must yield. Only one deduction is named; the step may make
// others.
struct TechniqueCase {
    Technique technique;
    std::function<void(Position&)> setUp;
    // A placement or an elimination the step must make (row, col, digit).
    int row;
    int col;
    int digit;
    // nullptr skips the comparison of the sentence.
    const char* description;  // what the player reads, digits shown 1-based
};

// The order of a step's deductions is not part of what is tested, so they are searched, not
// compared by index.
bool Contains(const std::vector<CellDigit>& list, CellDigit item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// One small position per technique, each the textbook shape of its pattern on an otherwise
// open 9 x 9 board. The technique alone is asked (simpler ones might apply to the open board).
const std::vector<TechniqueCase> TechniqueCases = {
    {Technique::NakedSingle, [](Position& p) { p.Keep(4, 4, {6}); }, 4, 4, 6,
     "Naked single: row 5, column 5 can only take 7."},
    {Technique::HiddenSingle,
     [](Position& p) {
         // Cell (1, 1) keeps all nine candidates, so only the box, not the cell, gives the 3 away.
         p.DigitInBoxOnly(3, 0, {{1, 1}});
     },
     1, 1, 3, "Hidden single: in box 1, only this cell can take 4."},
    {Technique::Pointing,
     [](Position& p) {
         // Both places lie in row 0, so whichever takes the 4 uses up that row's 4, and (0, 5)
         // outside the box loses it.
         p.DigitInBoxOnly(4, 0, {{0, 0}, {0, 1}});
     },
     0, 5, 4, "Pointing: in box 1, 5 fits only in row 1, so 5 goes from the rest of row 1."},
    {Technique::BoxLine,
     [](Position& p) {
         // The mirror image of pointing: row 2 must put its 6 in box 0, so the box's other rows
         // lose it, (0, 1) among them.
         p.DigitInRowOnly(6, 2, {0, 2});
     },
     0, 1, 6, "Box-line: in row 3, 7 fits only in box 1, so 7 goes from the rest of box 1."},
    {Technique::NakedPair,
     [](Position& p) {
         p.Keep(3, 0, {1, 2});
         p.Keep(3, 1, {1, 2});
     },
     3, 5, 1, "Naked pair: in row 4, two cells can only take 2 and 3, so 2 and 3 go from the other cells of row 4."},
    {Technique::HiddenPair,
     [](Position& p) {
         // Columns 2 and 6 lie in different boxes, so the row alone makes the pair. Digits 7 and 8
         // fill both cells, and (5, 2) loses the 0 it still had.
         p.DigitInRowOnly(7, 5, {2, 6});
         p.DigitInRowOnly(8, 5, {2, 6});
     },
     5, 2, 0, "Hidden pair: in row 6, 8 and 9 fit only in two cells, so those cells keep only 8 and 9."},
    {Technique::NakedTriple,
     [](Position& p) {
         // No cell holds all three digits and no two cells are alike: a triple needs only three
         // cells whose candidates together are three digits, and a search for equal cells would
         // miss this one.
         p.Keep(4, 0, {1, 2});
         p.Keep(4, 4, {2, 3});
         p.Keep(4, 8, {1, 3});
     },
     4, 1, 1,
     "Naked triple: in row 5, three cells can only take 2, 3 and 4, so 2, 3 and 4 go from the other cells of row 5."},
    {Technique::HiddenTriple,
     [](Position& p) {
         for (const int digit : {0, 1, 2}) {
             p.DigitInRowOnly(digit, 6, {1, 3, 5});
         }
     },
     6, 1, 5, "Hidden triple: in row 7, 1, 2 and 3 fit only in three cells, so those cells keep only 1, 2 and 3."},
    {Technique::NakedQuad,
     [](Position& p) {
         // A ring of four different pairs, 01, 12, 23 and 30. No two or three of these cells are
         // confined to as many digits, so nothing smaller than the quad exists among them.
         p.Keep(7, 0, {0, 1});
         p.Keep(7, 2, {1, 2});
         p.Keep(7, 4, {2, 3});
         p.Keep(7, 6, {3, 0});
     },
     7, 8, 0,
     "Naked quad: in row 8, four cells can only take 1, 2, 3 and 4, so 1, 2, 3 and 4 go from the other cells of row 8."},
    {Technique::HiddenQuad,
     [](Position& p) {
         for (const int digit : {4, 5, 6, 7}) {
             p.DigitInRowOnly(digit, 8, {0, 1, 2, 3});
         }
     },
     8, 0, 0, "Hidden quad: in row 9, 5, 6, 7 and 8 fit only in four cells, so those cells keep only 5, 6, 7 and 8."},
    {Technique::XWing,
     [](Position& p) {
         // If row 1 puts its 5 in column 2, row 4 must use column 7, and the other way round. Both
         // columns get their 5 from these rows either way, so (0, 2) loses it.
         p.DigitInRowOnly(5, 1, {2, 7});
         p.DigitInRowOnly(5, 4, {2, 7});
     },
     0, 2, 5, "X-Wing: in rows 2 and 5, 6 fits only in columns 3 and 8, so 6 goes from the rest of those columns."},
    {Technique::Swordfish,
     [](Position& p) {
         // Each row has only two of the three columns 1, 4 and 7. The fish holds because the three
         // rows together use no fourth column.
         p.DigitInRowOnly(2, 0, {1, 4});
         p.DigitInRowOnly(2, 3, {4, 7});
         p.DigitInRowOnly(2, 6, {1, 7});
     },
     8, 4, 2,
     "Swordfish: in rows 1, 4 and 7, 3 fits only in columns 2, 5 and 8, so 3 goes from the rest of those columns."},
    {Technique::Jellyfish,
     [](Position& p) {
         // Here columns are the base and rows are cleared, so this case covers the other
         // orientation. The places chain through rows 0, 3, 5 and 8, two per column.
         p.DigitInColumnOnly(1, 0, {0, 3});
         p.DigitInColumnOnly(1, 2, {3, 5});
         p.DigitInColumnOnly(1, 4, {5, 8});
         p.DigitInColumnOnly(1, 6, {8, 0});
     },
     0, 8, 1,
     "Jellyfish: in columns 1, 3, 5 and 7, 2 fits only in rows 1, 4, 6 and 9, so 2 goes from the rest of those rows."},
    {Technique::XYWing,
     [](Position& p) {
         // The pivot is (0, 0). If it is 1, (0, 5) becomes 3; if it is 2, (5, 0) becomes 3. Cell
         // (5, 5) sees both wings and so cannot be 3.
         p.Keep(0, 0, {1, 2});
         p.Keep(0, 5, {1, 3});
         p.Keep(5, 0, {2, 3});
     },
     5, 5, 3,
     "XY-Wing: whatever row 1, column 1 takes, either row 1, column 6 or row 6, column 1 is 4, so 4 goes from every cell that sees both."},
    {Technique::XYZWing,
     [](Position& p) {
         // The pivot may be 3 itself here, so a cell must see it as well as both wings. Cell (1,
         // 0) does: (0, 0) and (0, 2) through box 0, (4, 0) through column 0.
         p.Keep(0, 0, {1, 2, 3});
         p.Keep(0, 2, {1, 3});
         p.Keep(4, 0, {2, 3});
     },
     1, 0, 3,
     "XYZ-Wing: one of row 1, column 1; row 1, column 3 or row 5, column 1 is 4, so 4 goes from every cell that sees all three."},
    {Technique::WWing,
     [](Position& p) {
         // Were neither cell 2, both would be 1, which rules 1 out at (0, 4) and (4, 4), the only
         // places left in column 4. So one of them is 2, and (0, 8) sees both.
         p.Keep(0, 0, {1, 2});
         p.Keep(4, 8, {1, 2});
         p.DigitInColumnOnly(1, 4, {0, 4});
     },
     0, 8, 2,
     "W-Wing: row 1, column 1 and row 5, column 9 can only take 2 and 3, and in column 5, 2 fits only in two cells, one seeing each of them; so one of them is 3, and 3 goes from every cell that sees both."},
    {Technique::Skyscraper,
     [](Position& p) {
         // Column 1 can hold only one 4, so at least one row uses its other end, (0, 3) or (4, 5).
         // Cell (1, 5) sees the first through its box and the second through its column.
         p.DigitInRowOnly(4, 0, {1, 3});
         p.DigitInRowOnly(4, 4, {1, 5});
     },
     1, 5, 4,
     "Skyscraper: in row 1 and in row 5, 5 fits only in two cells; one of each pair lies in column 2, and only one of those can be 5, so row 1, column 4 or row 5, column 6 is 5, and 5 goes from every cell that sees both."},
    {Technique::TwoStringKite,
     [](Position& p) {
         // The near ends (0, 1) and (2, 0) share box 0, so one far end, (0, 6) or (7, 0), must be
         // 5. Cell (7, 6) lies where the column of the one meets the row of the other.
         p.DigitInRowOnly(5, 0, {1, 6});
         p.DigitInColumnOnly(5, 0, {2, 7});
     },
     7, 6, 5,
     "2-String Kite: in row 1 and in column 1, 6 fits only in two cells; one of each pair lies in box 1, and only one of those can be 6, so row 1, column 7 or row 8, column 1 is 6, and 6 goes from every cell that sees both."},
    {Technique::TurbotFish,
     [](Position& p) {
         // One strong link is a box and not a line, which sets this shape apart from the two
         // above. (2, 2) and (4, 2) share column 2, leaving (0, 0) or (4, 7) as 6; (0, 7) sees
         // both.
         p.DigitInBoxOnly(6, 0, {{0, 0}, {2, 2}});
         p.DigitInRowOnly(6, 4, {2, 7});
     },
     0, 7, 6,
     "Turbot Fish: in row 5 and in box 1, 7 fits only in two cells; one of each pair lies in column 3, and only one of those can be 7, so row 5, column 8 or row 1, column 1 is 7, and 7 goes from every cell that sees both."},
    {Technique::XChain,
     [](Position& p) {
         // The chain runs (0, 0), (0, 3), (3, 3), (3, 6), (6, 6), (6, 1): strong links along the
         // rows, weak ones down columns 3 and 6. Cell (1, 1) sees the first end through box 0 and
         // the last through column 1.
         p.DigitInRowOnly(7, 0, {0, 3});
         p.DigitInRowOnly(7, 3, {3, 6});
         p.DigitInRowOnly(7, 6, {6, 1});
     },
     1, 1, 7,
     "X-chain: along a chain of 6 cells from row 1, column 1 to row 7, column 2, linked in turn by 8's only two places in a house and by cells that see each other, one end is 8, so 8 goes from every cell that sees both ends."},
    {Technique::SimpleColouring,
     [](Position& p) {
         // The colours alternate along (0, 0), (0, 4), (6, 4), (6, 1). Cell (7, 0) sees (0, 0) in
         // its column and (6, 1) in its box, one of each colour, and one colour is true.
         p.DigitInRowOnly(7, 0, {0, 4});
         p.DigitInColumnOnly(7, 4, {0, 6});
         p.DigitInRowOnly(7, 6, {1, 4});
     },
     7, 0, 7,
     "Simple colouring: the cells where 8 has only two places in a house form a chain of 4 cells, 8 in every other one; a cell that sees both sets cannot be 8."},
    {Technique::XYChain,
     [](Position& p) {
         // If (0, 0) is not 1 it is 2, so (0, 6) is 3, (4, 6) is 4 and (4, 1) is 1. One end is 1
         // in any case, and (0, 1) sees both. The sentence is left to the next test.
         p.Keep(0, 0, {1, 2});
         p.Keep(0, 6, {2, 3});
         p.Keep(4, 6, {3, 4});
         p.Keep(4, 1, {4, 1});
     },
     0, 1, 1, nullptr},
};

// Asks for each technique by name, on a fresh Position so that no case narrows the next one's
// board.
TEST(StepFinder, EachTechniqueMakesItsTextbookDeduction)
{
    for (const TechniqueCase& test : TechniqueCases) {
        const std::string name(TechniqueName(test.technique));
        Position position;
        test.setUp(position);
        const std::optional<LogicStep> step = StepFinder::FindStep(position.grid, test.technique);
        ASSERT_TRUE(step) << name;
        EXPECT_EQ(step->technique, test.technique) << name;
        const CellDigit expected{position.Cell(test.row, test.col), test.digit};
        // Tier 1 holds the singles, which place a digit; the rest only eliminate. The other list
        // must stay empty.
        const bool places = TechniqueTier(test.technique) == 1;
        EXPECT_TRUE(Contains(places ? step->placements : step->eliminations, expected)) << name;
        EXPECT_EQ(places ? step->eliminations.size() : step->placements.size(), 0u) << name;
        EXPECT_FALSE(step->pattern.empty()) << name;
        EXPECT_FALSE(step->digits.empty()) << name;
        for (const CellDigit& e : step->eliminations) {
            // An elimination of a candidate already gone would be a step that helps nobody.
            EXPECT_TRUE(position.grid.HasCandidate(e.cell, e.digit)) << name << ": eliminates what is not there";
        }
        if (test.description != nullptr) {
            EXPECT_EQ(DescribeStep(*step, 9), test.description);
        }
    }
}

TEST(StepFinder, XYChainNamesItsEndsAndLinks)
{
    Position p;
    p.Keep(0, 0, {1, 2});
    p.Keep(0, 6, {2, 3});
    p.Keep(4, 6, {3, 4});
    p.Keep(4, 1, {4, 1});
    const std::optional<LogicStep> step = StepFinder::FindStep(p.grid, Technique::XYChain);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->pattern.size(), 4u);  // no shorter chain ends in one digit at both ends
    // One house per link, so always one fewer than the cells.
    EXPECT_EQ(step->houses.size(), 3u);
    EXPECT_EQ(step->digits.front(), 1);
    // The cells that see both ends, and only those, lose 1.
    EXPECT_TRUE(Contains(step->eliminations, {p.Cell(1, 1), 1}));
    EXPECT_TRUE(Contains(step->eliminations, {p.Cell(2, 1), 1}));
    // (1, 0) sees (0, 0) but shares no row, column or box with (4, 1), so it may still be 1 when
    // the chain's far end is not.
    EXPECT_FALSE(Contains(step->eliminations, {p.Cell(1, 0), 1}));
    // rfind from position 0 that returns 0 tests for a prefix; the cells named after it are left
    // open.
    EXPECT_EQ(DescribeStep(*step, 9).rfind("XY-chain: along a chain of 4 two-candidate cells from ", 0), 0u);
}

TEST(StepFinder, NothingIsFoundWherePatternsAreIncomplete)
{
    // Each is one cell or one place short of the pattern.
    const std::vector<std::pair<Technique, std::function<void(Position&)>>> cases = {
        {Technique::NakedPair,
         [](Position& p) {
             // Three digits over two cells: neither cell's choice uses up a digit for the row.
             p.Keep(3, 0, {1, 2}), p.Keep(3, 1, {1, 3});
         }},
        {Technique::XWing,
         [](Position& p) {
             p.DigitInRowOnly(5, 1, {2, 7});
             // The two rows now use columns 2, 6 and 7 together, one column too many for two rows.
             p.DigitInRowOnly(5, 4, {2, 6});
         }},
        {Technique::XYWing,
         [](Position& p) {
             p.Keep(0, 0, {1, 2});
             p.Keep(0, 5, {1, 3});
             p.Keep(5, 1, {2, 3});  // does not see the pivot
         }},
        {Technique::SimpleColouring,
         [](Position& p) {
             // A single link colours two cells, and the only cells that see both lie in row 0,
             // where 7 is already gone. Nothing is left to eliminate.
             p.DigitInRowOnly(7, 0, {0, 4});
         }},
        {Technique::WWing,
         [](Position& p) {
             p.Keep(0, 0, {1, 2});
             p.Keep(4, 8, {1, 3});  // not the same two digits
             p.DigitInColumnOnly(1, 4, {0, 4});
         }},
        {Technique::Skyscraper,
         [](Position& p) {
             p.DigitInRowOnly(4, 0, {1, 3});
             p.DigitInRowOnly(4, 4, {1, 5, 8});  // three places: no strong link
         }},
        {Technique::XChain,
         [](Position& p) {
             p.DigitInRowOnly(7, 0, {0, 3});
             p.DigitInRowOnly(7, 3, {3, 6});
             // Three places break the last strong link. The part that remains has ends (0, 0) and
             // (3, 6), seen together only by (0, 6) and (3, 0), which have already lost the 7.
             p.DigitInRowOnly(7, 6, {6, 1, 8});
         }},
    };
    for (const auto& [technique, setUp] : cases) {
        Position position;
        setUp(position);
        EXPECT_FALSE(StepFinder::FindStep(position.grid, technique)) << TechniqueName(technique);
    }
}

TEST(StepFinder, NextStepIsTheSimplestThatHelps)
{
    // A hidden single in row 4 (no box or column has one) beside a naked pair and an X-Wing.
    Position p;
    p.DigitInRowOnly(6, 3, {4});
    p.Keep(6, 0, {1, 2});
    p.Keep(6, 1, {1, 2});
    p.DigitInRowOnly(5, 1, {2, 7});
    p.DigitInRowOnly(5, 7, {2, 7});
    std::optional<LogicStep> step = StepFinder::FindNextStep(p.grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(DescribeStep(*step, 9), "Hidden single: in row 4, only this cell can take 7.");
    // Compares the whole list: the single places this one digit and nothing else.
    EXPECT_EQ(step->placements, (std::vector<CellDigit>{{p.Cell(3, 4), 6}}));
    EXPECT_EQ(step->houses, (std::vector<House>{{HouseKind::Row, 3}}));

    // Without it, the pair comes before the fish.
    Position q;
    // The same board as p but for the hidden single, so a change in the answer comes from that
    // alone.
    q.Keep(6, 0, {1, 2});
    q.Keep(6, 1, {1, 2});
    q.DigitInRowOnly(5, 1, {2, 7});
    q.DigitInRowOnly(5, 7, {2, 7});
    step = StepFinder::FindNextStep(q.grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::NakedPair) << TechniqueName(step->technique);

    // Three strong links of 8 in a row: the four cells at one end already make a Skyscraper
    // (its weak link is a strong one too), which comes before the longer X-chain and the
    // colouring of the whole chain.
    Position r;
    r.DigitInRowOnly(7, 0, {0, 4});
    r.DigitInColumnOnly(7, 4, {0, 6});
    r.DigitInRowOnly(7, 6, {1, 4});
    step = StepFinder::FindNextStep(r.grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::Skyscraper) << TechniqueName(step->technique);
    // The order matters: the far ends stand first and last, and the middle two are the cells that
    // share column 4. The houses below follow the same path, link by link.
    EXPECT_EQ(step->pattern, (std::vector<int>{r.Cell(0, 0), r.Cell(0, 4), r.Cell(6, 4), r.Cell(6, 1)}));
    EXPECT_EQ(step->houses, (std::vector<House>{{HouseKind::Row, 0}, {HouseKind::Column, 4}, {HouseKind::Row, 6}}));
}

TEST(StepFinder, SolvedOrBrokenPositionsHaveNoStep)
{
    Grid numbers = EmptyNumbers(4);
    const int solved[4][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {1, 0, 3, 2}, {3, 2, 1, 0}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            numbers[r][c] = solved[r][c];
        }
    }
    EXPECT_FALSE(StepFinder::FindNextStep(CandidateGrid(2, 2, numbers)));

    // A wrong number leaves (0, 3) no candidate: no step is offered from a dead end.
    Grid broken = EmptyNumbers(4);
    broken[0][0] = 0;
    broken[0][1] = 1;
    broken[0][2] = 2;
    // Cell (0, 3) sees 0, 1 and 2 in its row and this 3 in its column and box, which uses up all
    // four digits.
    broken[1][3] = 3;
    EXPECT_FALSE(StepFinder::FindNextStep(CandidateGrid(2, 2, broken)));
}

TEST(StepFinder, SixBySixBoxesAndShiftedDigits)
{
    // 2 x 3 boxes: box 1 is rows 1-2, columns 4-6. Digit 2 fits there only in row 2.
    Position p(2, 3);
    p.DigitInBoxOnly(2, 1, {{1, 3}, {1, 5}});
    const std::optional<LogicStep> step = StepFinder::FindStep(p.grid, Technique::Pointing);
    ASSERT_TRUE(step);
    EXPECT_TRUE(Contains(step->eliminations, {p.Cell(1, 0), 2}));
    // Row 0 is outside the pattern: both places of the digit in the box lie in row 1, so only that
    // row's other cells lose it.
    EXPECT_FALSE(Contains(step->eliminations, {p.Cell(0, 0), 2}));
    // The player sees stored 2 as (2 + 4) mod 6 + 1 = 1.
    EXPECT_EQ(DescribeStep(*step, 6, 4), "Pointing: in box 2, 1 fits only in row 2, so 1 goes from the rest of row 2.");
}

}  // namespace
