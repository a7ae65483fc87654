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

}  // namespace
