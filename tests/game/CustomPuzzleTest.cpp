/*
 * Plays puzzles given as text through a whole game scene. One test solves a puzzle and checks the
 * heading, the hints and where the completion is counted; the other leaves a puzzle unfinished,
 * quits, and expects a second scene on the same folder to resume it.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardScene.h"
#include "board/PuzzleBoard.h"
#include "game/CustomPuzzle.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"
#include "puzzle/PuzzleData.h"
#include "support/TempFolder.h"
#include "ui/ScreenManager.h"

using namespace game;
using boardtest::BoardScene;
using boardtest::GroupSpec;
using boardtest::PuzzleText;
using boardtest::SceneOptions;

namespace {

// Nine rows of nine digits run together, 0 for a blank: the first row is 5 3, two blanks, 7, four
// blanks.
const std::string Classic =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string EasterMonster =
    "100000002090400050006000700050903000000070000000850040700000600030009080002000001";

SceneOptions OneGroup()
{
    SceneOptions options;
    options.groups = {GroupSpec{"easy", "Easy", {PuzzleText(3, 3, {{8, 8}})}}};
    return options;
}

// Needs an active puzzle. SetNumber takes no position, so each blank has to be selected first;
// entering the last correct number completes the puzzle.
void FillEveryBlank(BoardScene& scene)
{
    puzzle::PuzzleData& puzzle = *scene.game->ActivePuzzleData();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (puzzle.GetCellType(r, c) == puzzle::CellType::Blank) {
                scene.Select(r, c);
                scene.board->SetNumber(puzzle.GetCorrectNumber(r, c));
            }
        }
    }
}

TEST(CustomPuzzle, PlaysUnderItsOwnHeadingCountsUnderCustomAndEarnsNoHint)
{
    BoardScene scene(OneGroup());
    const CustomPuzzle custom = CustomPuzzle::FromText(Classic).Value();
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // score open.
    EXPECT_EQ(custom.RatingSummary().rfind("Easy \u00b7 score ", 0), 0u) << custom.RatingSummary();
    custom.Play(*scene.game);
    scene.Settle();
    EXPECT_EQ(scene.screens->CurrentScreenId(), "game");
    EXPECT_EQ(scene.game->ActivePuzzleHeading(), "Custom \u00b7 Easy \u00b7 " + std::to_string(custom.checked.rating.score));
    EXPECT_EQ(scene.game->ActivePuzzleSource().key, Classic);

    const int hints = scene.currencies->GetAmount("hints");
    FillEveryBlank(scene);
    // Shows that the puzzle really was completed; otherwise an unchanged hint count would prove
    // nothing.
    ASSERT_EQ(scene.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(scene.currencies->GetAmount("hints"), hints);
    // Entry 0 is left to the scene's one group, so the custom entry is at 1; the size is asserted
    // before indexing.
    ASSERT_EQ(scene.game->SourceStatistics().size(), 2u);
    const PuzzleStatistics& statistics = scene.game->SourceStatistics()[1];
    EXPECT_EQ(statistics.displayName, "Custom");
    EXPECT_EQ(statistics.puzzlesCompleted, 1);
    EXPECT_EQ(scene.game->PuzzleGroupDatas()[0].PuzzlesCompleted(), 0);
}

TEST(CustomPuzzle, OneBeyondTheRaterPlaysMarkedAsSuchAndContinuesAfterARestart)
{
    // Declared outside the inner block so that the folder outlives the first scene and the second
    // finds what it saved.
    testsupport::TempFolder folder;
    const CustomPuzzle monster = CustomPuzzle::FromText(EasterMonster).Value();
    EXPECT_NE(monster.RatingSummary().find("needs more than the known techniques"), std::string::npos);
    {
        BoardScene scene(OneGroup(), folder.Path());
        monster.Play(*scene.game);
        EXPECT_EQ(scene.game->ActivePuzzleHardestTechnique(), "beyond the known techniques");
        scene.world.Quit();
    }
    BoardScene next(OneGroup(), folder.Path());
    // Nothing calls Play on this scene, so an active puzzle can only have come from the saved
    // state.
    ASSERT_NE(next.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(next.game->ActivePuzzleSource().kind, PuzzleSource::Kind::Custom);
    EXPECT_EQ(next.game->ActivePuzzleDifficultyStr(), "Custom \u00b7 Beyond the known techniques");
}

}  // namespace
