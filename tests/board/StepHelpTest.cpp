#include <gtest/gtest.h>

#include <string>

#include "PuzzleTexts.h"
#include "board/StepHelp.h"
#include "puzzle/PuzzleData.h"

using namespace board;

namespace {

// Boards up to 16 x 16 get a step; a larger one (a save allows 5 x 5 boxes) gets no step
// instead of overrunning the rater's 16-digit candidate masks.
TEST(StepHelp, BoardsOver16By16AreNotExplained)
{
    struct Case {
        int boxRows, boxCols;
        StepHelp::Kind kind;
    };
    for (const Case c :
         {Case{2, 2, StepHelp::Kind::Step}, Case{4, 4, StepHelp::Kind::Step}, Case{5, 5, StepHelp::Kind::NoStep}}) {
        // One blank cell: a single on any board the rater can hold.
        const auto allButTopLeft = [](int row, int col) { return row + col > 0; };
        const puzzle::PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Standard(c.boxRows, c.boxCols, allButTopLeft));
        const std::optional<StepHelp> help = FindStepHelp(puzzle);
        ASSERT_TRUE(help) << c.boxRows << "x" << c.boxCols;
        EXPECT_EQ(help->kind, c.kind) << c.boxRows << "x" << c.boxCols;
        EXPECT_FALSE(help->sentence.empty());
    }
}

// Notes that lost their cell's number come before any technique (a step built on them could
// not be followed), after a wrong number; notes that keep it are no reason to stop.
TEST(StepHelp, NotesThatLostTheirNumberAreNamedBeforeAnyStep)
{
    puzzle::PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Standard());
    const int right = puzzle.GetCorrectNumber(4, 5);
    puzzle.ToggleNote(4, 5, right % 9 + 1);
    puzzle.ToggleNote(0, 1, puzzle.GetCorrectNumber(0, 1));  // keeps its number
    std::optional<StepHelp> help = FindStepHelp(puzzle);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->kind, StepHelp::Kind::LostNote);
    EXPECT_EQ(help->sentence, "The notes of row 5, column 6 have lost its number.");
    EXPECT_EQ(help->targets, (std::vector<puzzle::CellCoord>{{4, 5}}));

    puzzle.SetPlacedNumber(2, 3, puzzle.GetCorrectNumber(2, 3) % 9 + 1);
    help = FindStepHelp(puzzle);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->kind, StepHelp::Kind::WrongNumber);

    puzzle.ToggleNote(4, 5, right);
    puzzle.SetPlacedNumber(2, 3, -1);
    help = FindStepHelp(puzzle);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->kind, StepHelp::Kind::Step);
}

// A wrong number with a short reason gets its chain; one without says plainly that it is not
// the puzzle's number.
TEST(StepHelp, AWrongNumberCarriesItsChainOrThePlainSentence)
{
    // Only the diagonal is given: nothing is forced, so no chain can show a wrong number.
    puzzle::PuzzleData open = PuzzleTexts::Load(PuzzleTexts::Standard());
    int wrong = 1;
    while (wrong == open.GetCorrectNumber(0, 1) || wrong == open.GetNumber(0, 0) || wrong == open.GetNumber(1, 1) ||
           wrong == open.GetNumber(2, 2)) {
        ++wrong;
    }
    open.SetPlacedNumber(0, 1, wrong);
    std::optional<StepHelp> help = FindStepHelp(open);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->kind, StepHelp::Kind::WrongNumber);
    EXPECT_EQ(help->sentence, "Wrong number: the " + std::to_string(wrong) +
                                  " in row 1, column 2 does not belong there. It is not the puzzle's number, though "
                                  "no short chain of forced numbers shows why.");
    EXPECT_TRUE(help->chain.empty());

    // Two blanks in one row: the wrong number in one leaves the other nothing.
    const auto twoBlanks = [](int row, int col) { return !(row == 0 && (col == 1 || col == 2)); };
    puzzle::PuzzleData full = PuzzleTexts::Load(PuzzleTexts::Standard(3, 3, twoBlanks));
    const int other = full.GetCorrectNumber(0, 2);
    full.SetPlacedNumber(0, 1, other);
    help = FindStepHelp(full);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->sentence.rfind("Wrong number: the " + std::to_string(other) +
                                       " in row 1, column 2 does not belong there. If row 1, column 2 is " +
                                       std::to_string(other) + ", then ",
                                   0),
              0u)
        << help->sentence;
    EXPECT_FALSE(help->houseCells.empty());
}

}  // namespace
