/*
 * Pins down the text format of a puzzle: seed, box rows, box columns, then one field per cell
 * holding its 0-based solution value, with a leading t on givens. Texts come from the PuzzleTexts
 * helpers, are altered where a test needs it, and go through PuzzleData::FromText, which yields
 * either a puzzle or an error message. The tests cover accepted spellings, refusals and their
 * messages, integer limits, and the shift that relabels the digits when a text is loaded.
 */
#include <string>

#include <gtest/gtest.h>

#include "PuzzleTexts.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleText.h"

using namespace core;
using namespace puzzle;

namespace {

using PuzzleTexts::PatternSolution;

TEST(PuzzleText, ReadsShapeGivensAndSolution)
{
    struct Shape {
        int boxRows, boxCols, fields;
    };
    // The field count is 3 + (boxRows * boxCols)^2: a 2 x 3 box gives a 6 x 6 board and 3 + 36 =
    // 39 fields.
    for (const Shape shape : {Shape{3, 3, 84}, Shape{2, 3, 39}, Shape{3, 2, 39}, Shape{1, 1, 4}, Shape{5, 5, 628}}) {
        const std::string text = PuzzleTexts::Standard(shape.boxRows, shape.boxCols);
        ASSERT_EQ(std::count(text.begin(), text.end(), ',') + 1, shape.fields);
        const Result<PuzzleData> puzzle = PuzzleData::FromText(text, 0, "easy");
        ASSERT_TRUE(puzzle) << puzzle.Error();
        const int size = shape.boxRows * shape.boxCols;
        EXPECT_EQ(puzzle->boardSize(), size);
        EXPECT_EQ(puzzle->boxRows(), shape.boxRows);
        EXPECT_EQ(puzzle->seed(), 42);
        EXPECT_EQ(puzzle->solvedState(), PatternSolution(shape.boxRows, shape.boxCols));
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                // Stored states are 0-based while GetNumber counts from 1, and both use -1 for a
                // hidden cell. On the 9 x 9 board cell (1, 1) stores 4 and shows 5.
                const int expectedDefault = r == c ? puzzle->solvedState()[r][c] : -1;
                EXPECT_EQ(puzzle->defaultState()[r][c], expectedDefault);
                EXPECT_EQ(puzzle->GetCellType(r, c), r == c ? CellType::Clue : CellType::Blank);
                EXPECT_EQ(puzzle->GetNumber(r, c), r == c ? puzzle->solvedState()[r][c] + 1 : -1);
            }
        }
    }
}

TEST(PuzzleText, AcceptsWhiteSpaceAroundPlainNumbersAndIgnoresExtraFields)
{
    // 1 x 1 boxes: one cell, four fields.
    for (const char* text : {"7,1,1,t0", " 7 ,\t1,1\r\n,0\n", "7,+1,1,t0\n", "7,1,1,0,garbage,,", "-7,1,1,t 0"}) {
        const Result<PuzzleData> puzzle = PuzzleData::FromText(text, 0, "g");
        EXPECT_TRUE(puzzle) << text << ": " << puzzle.Error();
    }
    // Rows may end with a line break before the comma.
    std::string text = PuzzleTexts::Standard(2, 2);
    // Each insertion pushes its comma to pos + 1, so the next search starts at pos + 2; from pos +
    // 1 it would find the same comma for ever. The first search from 2 lands on the comma right
    // after the seed 42.
    for (std::size_t pos = 0; (pos = text.find(',', pos + 2)) != std::string::npos;) {
        text.insert(pos, "\n");
    }
    EXPECT_TRUE(PuzzleData::FromText(text + "\n", 0, "g")) << text;
}

struct BadText {
    const char* name;
    std::string text;
    const char* message;  // part of the error
};

class PuzzleTextErrors : public testing::TestWithParam<BadText> {};

TEST_P(PuzzleTextErrors, AreRefusedWithAClearMessage)
{
    const Result<PuzzleData> puzzle = PuzzleData::FromText(GetParam().text, 0, "g");
    ASSERT_FALSE(puzzle);
    EXPECT_NE(puzzle.Error().find(GetParam().message), std::string::npos) << puzzle.Error();
}

// Gives a 4 x 4 text with cell k, counted row by row, replaced by `field`. Cell k is field 3 + k,
// so k = 5 is field 8 at row 1, column 1. The last cell, k = 15, has no comma after it, so the
// replacement then runs to the end of the text.
std::string StandardWithCell(int k, const std::string& field)
{
    std::string text = PuzzleTexts::Standard(2, 2, [](int, int) { return false; });
    // Replace field 3 + k.
    std::size_t start = 0;
    for (int i = 0; i < 3 + k; ++i) {
        start = text.find(',', start) + 1;
    }
    const std::size_t end = text.find(',', start);
    return text.replace(start, end == std::string::npos ? std::string::npos : end - start, field);
}

// The names become test names, so they must be unique and hold only letters and digits. HugeBox
// has no cells at all yet expects the range message, so box sides are checked before cells are
// counted. In SolutionRepeatsANumber row 0 becomes 0, 0, 2, 3, reported as the board number 1.
// HugeText starts with a valid board and its extra fields would be ignored, so only its length can
// refuse it.
INSTANTIATE_TEST_SUITE_P(
    Grammar, PuzzleTextErrors,
    testing::Values(BadText{"Empty", "", "has 1 fields, needs at least 3"},
                    BadText{"HeaderOnly", "1,2", "has 2 fields"},
                    BadText{"SeedNotInteger", "x,1,1,0", "field 0 (seed) \"x\" is not an integer"},
                    BadText{"BoxRowsEmpty", "1,,1,0", "field 1 (box rows) is empty"},
                    BadText{"BoxZero", "1,0,3", "field 1 (box rows) is 0, must lie in 1..5"},
                    BadText{"BoxTooWide", "1,3,6", "field 2 (box columns) is 6, must lie in 1..5"},
                    BadText{"HugeBox", "1,99999,99999", "must lie in 1..5"},
                    BadText{"TooFewCells", PuzzleTexts::Standard(3, 3).substr(0, 20), "a 9 x 9 board needs 84"},
                    BadText{"EmptyCell", StandardWithCell(5, ""), "field 8 (row 1, column 1) is empty"},
                    BadText{"TAlone", StandardWithCell(0, "t"), "field 3 (row 0, column 0) is a t without a number"},
                    BadText{"UpperT", StandardWithCell(1, "T1"), "field 4 (row 0, column 1) \"T1\" is not an integer"},
                    BadText{"LineBreakBeforeT", StandardWithCell(4, "\nt1"), "field 7 (row 1, column 0)"},
                    BadText{"SpaceBeforeT", StandardWithCell(4, " t1"), "is not an integer"},
                    BadText{"TwoNumbers", StandardWithCell(2, "1 2"), "is not an integer"},
                    BadText{"SignOnly", StandardWithCell(2, "-"), "has a sign but no digits"},
                    BadText{"OnlySpace", StandardWithCell(2, "  "), "holds only white space"},
                    BadText{"Overflow", StandardWithCell(3, "2147483648"), "does not fit a 32-bit integer"},
                    BadText{"NegativeValue", StandardWithCell(15, "-1"), "field 18 (row 3, column 3) holds -1"},
                    BadText{"SolutionRepeatsANumber", StandardWithCell(1, "0"),
                            "the solution holds 1 twice in a row, column or box (at row 0, column 1)"},
                    BadText{"HugeText", PuzzleTexts::Standard(2, 2) + std::string(40 << 20, ','),
                            "bytes long, more than the 1048576 bytes allowed"}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.name; });

TEST(PuzzleText, IntegerLimitsAreExact)
{
    EXPECT_TRUE(PuzzleData::FromText("-2147483648,1,1,2147483647", 0, "g"));
    EXPECT_FALSE(PuzzleData::FromText("-2147483649,1,1,0", 0, "g"));
    // The text itself is a valid one-cell puzzle; the shift of -1 is what gets refused.
    EXPECT_FALSE(PuzzleData::FromText("1,1,1,0", -1, "g"));
}

struct ShiftCase {
    int shift;
    int stored;
    int boardNumber;
};

class ShiftRelabelling : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftRelabelling, MapsStoredValuesToBoardNumbers)
{
    // The pattern solution relabelled so that its 0s are stored as `stored` and every other
    // value keeps its distance mod 9: the texts stay real solutions (which the parser demands)
    // while holding values up to INT_MAX.
    const int stored = GetParam().stored;
    IntGrid solution = PatternSolution(3, 3);
    for (auto& row : solution) {
        for (int& value : row) {
            const int residue = (value + stored % 9) % 9;
            // From 9 up, the values fill stored - 8 to stored, so they never go negative or pass
            // INT_MAX. For stored = 10, a 0 becomes 10, a 1 becomes 2 and an 8 becomes 9. Below 9
            // that subtraction could go negative, so the bare residue is used.
            value = stored < 9 ? residue : stored - (stored % 9 - residue + 9) % 9;
        }
    }
    const PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Make(solution, 3, 3), GetParam().shift);
    EXPECT_EQ(puzzle.GetNumber(0, 0), GetParam().boardNumber);         // a given holding `stored`
    // In the pattern, cell (1, 6) is (3 * 1 + 0 + 6) % 9 = 0, the same value as (0, 0), but off
    // the diagonal and so hidden.
    EXPECT_EQ(puzzle.GetCorrectNumber(1, 6), GetParam().boardNumber);  // a hidden cell holding it
}

// The board number is (stored + shift) % 9 + 1, so shift 1 takes 8 round to 1. In the last case
// the plain sum would overflow an int; each term leaves 1 mod 9, giving 1 + 1 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(NineByNine, ShiftRelabelling,
                         testing::Values(ShiftCase{0, 0, 1}, ShiftCase{0, 8, 9}, ShiftCase{1, 0, 2}, ShiftCase{1, 8, 1},
                                         ShiftCase{9, 0, 1}, ShiftCase{9, 8, 9}, ShiftCase{0, 10, 2},
                                         ShiftCase{2147483647, 2147483647, 2147483647 % 9 * 2 % 9 + 1}));

TEST(PuzzleText, AShiftRelabelsEveryDigitByTheSameRotation)
{
    const PuzzleData plain = PuzzleTexts::Load(PuzzleTexts::Standard(2, 3), 0);
    const PuzzleData shifted = PuzzleTexts::Load(PuzzleTexts::Standard(2, 3), 4);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            // The rotation wraps at the board size, here 6: with shift 4, a 1 becomes 5 and a 3
            // becomes 1.
            EXPECT_EQ(shifted.GetCorrectNumber(r, c), (plain.GetCorrectNumber(r, c) - 1 + 4) % 6 + 1);
        }
    }
}

}  // namespace
