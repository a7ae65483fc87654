#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "BruteForceSolver.h"
#include "creator/DifficultyRater.h"
#include "creator/StepFinder.h"

using namespace creator;

namespace {

using Grid = std::vector<std::vector<int>>;

struct ShapeRun {
    int boxRows;
    int boxCols;
    int puzzles;
};

TEST(DifficultyRater, NoStepEverContradictsTheSolution)
{
    // Minimal puzzles are the hardest the creator makes: most need more than singles, many
    // need fish, wings or chains, and many get stuck (where every technique is tried).
    const std::vector<ShapeRun> runs = {{3, 3, 150}, {2, 3, 100}, {3, 2, 30}, {2, 2, 30}};
    std::array<int, TechniqueCount> used{};
    for (const ShapeRun& run : runs) {
        for (int seed = 1; seed <= run.puzzles; ++seed) {
            const Fixture::MinimalPuzzle made = Fixture::MakeMinimalPuzzle(run.boxRows, run.boxCols, seed);
            const std::string name =
                std::to_string(run.boxRows) + "x" + std::to_string(run.boxCols) + " seed " + std::to_string(seed);
            const int size = run.boxRows * run.boxCols;
            CandidateGrid grid(run.boxRows, run.boxCols, made.puzzle);
            // Along the rater's own path, every technique is asked at every position, so the
            // rare ones (a hidden quad is usually found as a naked triple first) are checked too.
            while (const std::optional<LogicStep> next = StepFinder::FindNextStep(grid)) {
                for (int t = 0; t < TechniqueCount; ++t) {
                    const std::optional<LogicStep> step = StepFinder::FindStep(grid, static_cast<Technique>(t));
                    if (!step) {
                        continue;
                    }
                    ++used[t];
                    for (const CellDigit& p : step->placements) {
                        ASSERT_EQ(p.digit, made.solution[p.cell / size][p.cell % size])
                            << name << ": " << TechniqueName(step->technique) << " placed a wrong number";
                    }
                    for (const CellDigit& e : step->eliminations) {
                        ASSERT_NE(e.digit, made.solution[e.cell / size][e.cell % size])
                            << name << ": " << TechniqueName(step->technique) << " removed the solution's digit";
                    }
                }
                grid.Apply(*next);
            }
            ASSERT_FALSE(grid.HasDeadCell()) << name;
            const DifficultyRating rating = DifficultyRater::Rate(run.boxRows, run.boxCols, made.puzzle);
            EXPECT_EQ(rating.solvedByLogic, grid.IsSolved()) << name;
        }
    }
    // The run reached every technique, so each was checked against real solutions.
    for (int i = 0; i < TechniqueCount; ++i) {
        EXPECT_GT(used[i], 0) << TechniqueName(static_cast<Technique>(i)) << " never came up";
    }
}

TEST(DifficultyRater, TierScoreAndCountsFollowTheSteps)
{
    const Fixture::MinimalPuzzle made = Fixture::MakeMinimalPuzzle(3, 3, 7);
    const DifficultyRating rating = DifficultyRater::Rate(3, 3, made.puzzle);
    int score = rating.solvedByLogic ? 0 : DifficultyRating::StuckPenalty;
    int highest = -1;
    for (int i = 0; i < TechniqueCount; ++i) {
        score += rating.counts[i] * TechniqueWeight(static_cast<Technique>(i));
        highest = rating.counts[i] > 0 ? i : highest;
    }
    EXPECT_EQ(rating.score, score);
    ASSERT_TRUE(rating.hardest);
    EXPECT_EQ(static_cast<int>(*rating.hardest), highest);
    EXPECT_EQ(rating.tier, rating.solvedByLogic ? TechniqueTier(*rating.hardest) : 5);

    // The solution itself: nothing to do.
    const DifficultyRating full = DifficultyRater::Rate(3, 3, made.solution);
    EXPECT_TRUE(full.solvedByLogic);
    EXPECT_FALSE(full.hardest);
    EXPECT_EQ(full.score, 0);
    EXPECT_EQ(full.tier, 1);
}

TEST(DifficultyRater, SinglesOnlyIsTierOneAndAnEmptyBoardIsStuck)
{
    // The solution with one row emptied: naked singles finish it.
    Fixture::MinimalPuzzle made = Fixture::MakeMinimalPuzzle(3, 3, 3);
    Grid oneRowOpen = made.solution;
    oneRowOpen[4] = std::vector<int>(9, -1);
    const DifficultyRating easy = DifficultyRater::Rate(3, 3, oneRowOpen);
    EXPECT_TRUE(easy.solvedByLogic);
    EXPECT_EQ(easy.tier, 1);
    EXPECT_EQ(easy.Count(Technique::NakedSingle) + easy.Count(Technique::HiddenSingle), 9);
    EXPECT_EQ(easy.ToString().rfind("tier 1, score ", 0), 0u) << easy.ToString();

    // An empty board has many solutions: no technique can place anything.
    const DifficultyRating stuck = DifficultyRater::Rate(2, 3, Grid(6, std::vector<int>(6, -1)));
    EXPECT_FALSE(stuck.solvedByLogic);
    EXPECT_EQ(stuck.tier, 5);
    EXPECT_EQ(stuck.score, DifficultyRating::StuckPenalty);
    EXPECT_NE(stuck.ToString().find("not solved by logic"), std::string::npos);
}

}  // namespace
