#include <gtest/gtest.h>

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

}  // namespace
