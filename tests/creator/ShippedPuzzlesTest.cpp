/*
 * Holds the stored puzzle sets to what their level promises, reading the files under
 * SUDOKU_PUZZLES_DIR at run time. Sets gives one row of settings per group; the parameterized test
 * walks a group's files in name order, parses each, counts its solutions by brute force, grades it
 * again and rates it. The tests after it compare the four 9 x 9 groups with one another, by sorted
 * scores or by mean clue count. GradeAgain is the bridge to the grader: it rebuilds a working
 * board from a parsed text and turns the set's strategy lists into flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BruteForceSolver.h"
#include "core/SeededRandom.h"
#include "creator/CreatorRun.h"
#include "creator/DifficultyRater.h"
#include "creator/Grader.h"
#include "creator/WorkingBoard.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleText.h"

using namespace core;
using namespace creator;
using namespace puzzle;

// The puzzle sets the game ships (data/puzzles/<group>, made by scripts/make-puzzles.sh).
namespace {

namespace fs = std::filesystem;

// One group and its limits. The group string serves as directory name, as failure text and,
// through the name generator at INSTANTIATE_TEST_SUITE_P, as test name.
struct ShippedSet {
    const char* group;
    int boxRows;
    int boxCols;
    std::vector<Strategy> rejected;
    std::vector<Strategy> required;
    // The difficulty rater's tiers the set's puzzles lie in.
    int minTier;
    // Both ends are inclusive: {4, 4} admits tier 4 alone, while the 6 x 6 set's {1, 2} admits two
    // tiers.
    int maxTier;
};

using S = Strategy;
// Must stay above Sets, which copies it during its own initialization: globals of one file are
// initialized in the order they are defined.
const std::vector<Strategy> BeyondSingles = {S::NakedPair,    S::NakedTriple,      S::HiddenPair,
                                             S::HiddenTriple, S::NakedQuad,        S::HiddenQuad,
                                             S::PointingPair, S::BoxLineReduction, S::RandomPlacement};

// What each set promises the player, in the grader's and the difficulty rater's terms (the
// script's settings): Easy singles only; Medium needs pointing, box-line or a pair; Hard a
// triple or a quad; Expert a fish, a wing or a chain, and is solvable by logic (never tier
// 5); 6 x 6 at most pointing, box-line or a pair.
const std::vector<ShippedSet> Sets = {
    {"easy", 3, 3, BeyondSingles, {}, 1, 1},        {"medium", 3, 3, {S::RandomPlacement}, {}, 2, 2},
    {"hard", 3, 3, {S::RandomPlacement}, {}, 3, 3}, {"expert", 3, 3, {}, {S::RandomPlacement}, 4, 4},
    {"6x6", 2, 3, {S::RandomPlacement}, {}, 1, 2},
};

// Reads in binary mode so that line endings reach the parsers as stored. A file that does not open
// gives an empty string, not an exception.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// directory_iterator promises no order, so the paths are sorted; the numbering check relies on
// position i holding the i-th name. A missing directory throws.
std::vector<fs::path> PuzzleFiles(const std::string& group)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(SUDOKU_PUZZLES_DIR) / group)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Turns a 0-based index into a file name: 0 gives 0001.txt, 41 gives 0042.txt. The zero padding
// makes name order equal number order up to 9999; 10000.txt would sort before 1001.txt.
std::string NumberedName(std::size_t index)
{
    char name[32];
    std::snprintf(name, sizeof name, "%04zu.txt", index + 1);
    return name;
}

// One flag per strategy, indexed by its enum value, as the grader's two arguments want them. An
// empty list gives all false.
std::vector<bool> Flags(const std::vector<Strategy>& strategies)
{
    std::vector<bool> flags(StrategyCount, false);
    for (const Strategy strategy : strategies) {
        flags[static_cast<std::size_t>(strategy)] = true;
    }
    return flags;
}

// The least a Grader needs from its run: random draws, and no reason to stop early, so a grade
// never ends for lack of time.
class DrawOnly final : public CreatorRun {
public:
    int Draw(int min, int max) override { return random.Draw(min, max); }
    bool StopRequested() const override { return false; }
    bool TimedOut() const override { return false; }

private:
    // The fixed seed, with a new DrawOnly for each grading, gives each puzzle the same draw
    // sequence whatever was graded before it.
    SeededRandom random{1};
};

// Grades a stored puzzle with the set's own rejected and required strategies. The board is first
// filled with the whole solution and only then dug out down to the clues.
GradeResult GradeAgain(const PuzzleText& puzzle, const ShippedSet& set)
{
    WorkingBoard board;
    board.Init(puzzle.boxRows, puzzle.boxCols);
    const int size = puzzle.BoardSize();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            board.SetNumber(r, c, puzzle.solvedState[r][c]);
        }
    }
    // Has to come between the two loops: here the board is still full, and after the removals
    // below the solution would no longer be on it.
    board.SetSolvedState();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (puzzle.defaultState[r][c] == -1) {
                board.RemoveNumber(r, c);
            }
        }
    }
    DrawOnly run;
    Grader grader(board, run, nullptr, false, false);
    return grader.Grade(Flags(set.rejected), Flags(set.required));
}

// Averages the clues over the files that parse; -1 marks an empty cell. With no puzzle it returns
// 0.0 instead of dividing by zero.
double MeanClues(const std::string& group)
{
    int clues = 0;
    int puzzles = 0;
    for (const fs::path& file : PuzzleFiles(group)) {
        const Result<PuzzleText> puzzle = PuzzleText::Parse(ReadFile(file));
        if (!puzzle) {
            continue;
        }
        ++puzzles;
        for (const auto& row : puzzle->defaultState) {
            clues += static_cast<int>(std::count_if(row.begin(), row.end(), [](int v) { return v != -1; }));
        }
    }
    return puzzles == 0 ? 0.0 : static_cast<double>(clues) / puzzles;
}

// Adds nothing to the base but the parameter. The plain TESTs below may share its name because the
// instantiated suite is called Sets/ShippedPuzzles.
class ShippedPuzzles : public testing::TestWithParam<ShippedSet> {};

TEST_P(ShippedPuzzles, EveryPuzzleLoadsHasOneSolutionAndKeepsItsSetsPromise)
{
    const ShippedSet& set = GetParam();
    const std::vector<fs::path> files = PuzzleFiles(set.group);
    ASSERT_GE(files.size(), 100u) << set.group;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path& file = files[i];
        // A gap shows from where it lies: without 0007.txt, index 6 finds 0008.txt, and the names
        // after it are off by one too.
        EXPECT_EQ(file.filename().string(), NumberedName(i)) << "files are numbered from 0001 without gaps";
        const std::string text = ReadFile(file);
        const Result<PuzzleData> playable = PuzzleData::FromText(text, 0, set.group);
        ASSERT_TRUE(playable) << file << ": " << playable.Error();

        const Result<PuzzleText> puzzle = PuzzleText::Parse(text);
        ASSERT_TRUE(puzzle) << file;
        ASSERT_EQ(puzzle->boxRows, set.boxRows) << file;
        ASSERT_EQ(puzzle->boxCols, set.boxCols) << file;
        const int size = puzzle->BoardSize();
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                const int clue = puzzle->defaultState[r][c];
                // Clues that agree with a valid stored solution make it a solution of the puzzle;
                // the count of exactly 1 below then makes it the only one.
                ASSERT_TRUE(clue == -1 || clue == puzzle->solvedState[r][c]) << file;
            }
        }
        ASSERT_TRUE(BruteForce::IsValidSolution(puzzle->solvedState, set.boxRows, set.boxCols)) << file;
        ASSERT_EQ(BruteForce::CountSolutions(puzzle->defaultState, set.boxRows, set.boxCols), 1) << file;
        EXPECT_EQ(GradeAgain(puzzle.Value(), set), GradeResult::Accepted) << file;
        const DifficultyRating rating = DifficultyRater::Rate(set.boxRows, set.boxCols, puzzle->defaultState);
        // Two ratings of one position must be equal, or the tier limits and the score comparisons
        // below would depend on the run.
        EXPECT_EQ(rating, DifficultyRater::Rate(set.boxRows, set.boxCols, puzzle->defaultState))
            << file << ": rated twice, rated differently";
        EXPECT_GE(rating.tier, set.minTier) << file << ": " << rating.ToString();
        EXPECT_LE(rating.tier, set.maxTier) << file << ": " << rating.ToString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, ShippedPuzzles, testing::ValuesIn(Sets),
                         [](const testing::TestParamInfo<ShippedSet>& info) {
                             // A parameter name may hold only letters, digits and underscores. The
                             // std::string is needed for the comparison, as == on two char
                             // pointers compares addresses.
                             return info.param.group == std::string("6x6") ? std::string("six_by_six")
                                                                           : std::string(info.param.group);
                         });

// Rates the files of a group that parse and sorts ascending, so front() is the easiest score,
// back() the hardest, and the middle index the median.
std::vector<int> SortedScores(const std::string& group)
{
    std::vector<int> scores;
    for (const fs::path& file : PuzzleFiles(group)) {
        const Result<PuzzleText> puzzle = PuzzleText::Parse(ReadFile(file));
        if (puzzle) {
            scores.push_back(DifficultyRater::Rate(puzzle->boxRows, puzzle->boxCols, puzzle->defaultState).score);
        }
    }
    std::sort(scores.begin(), scores.end());
    return scores;
}

// A player moving up a level meets no puzzle easier than the middle of the level below.
TEST(ShippedPuzzles, EachNineByNineSetsLowestScoreLiesAboveTheMedianOfTheOneBefore)
{
    const std::vector<std::string> ladder = {"easy", "medium", "hard", "expert"};
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        const std::vector<int> below = SortedScores(ladder[i - 1]);
        const std::vector<int> above = SortedScores(ladder[i]);
        ASSERT_FALSE(below.empty());
        ASSERT_FALSE(above.empty());
        // With an even count this is the upper of the two middle scores: of 100, index 50, the
        // 51st lowest.
        EXPECT_GT(above.front(), below[below.size() / 2]) << ladder[i] << " against " << ladder[i - 1];
    }
}

// Each 9 x 9 set has a score band of its own: the game never heads a harder set's puzzle with
// a lower score than an easier set's.
TEST(ShippedPuzzles, NineByNineSetsScoresNeverCross)
{
    const std::vector<std::string> ladder = {"easy", "medium", "hard", "expert"};
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        const std::vector<int> below = SortedScores(ladder[i - 1]);
        const std::vector<int> above = SortedScores(ladder[i]);
        ASSERT_FALSE(below.empty());
        ASSERT_FALSE(above.empty());
        // Stricter than the median test: the hardest puzzle below must score less than the easiest
        // above, and equal scores fail as well.
        EXPECT_GT(above.front(), below.back()) << ladder[i] << " against " << ladder[i - 1];
    }
    // Easy is not one flat score: some puzzles need hidden singles.
    const std::vector<int> easy = SortedScores("easy");
    EXPECT_LT(easy.front(), easy.back());
}

// Compares averages only, so a single hard puzzle may still have more clues than a single medium
// one.
TEST(ShippedPuzzles, NineByNineSetsGetHarderClueByClue)
{
    EXPECT_GT(MeanClues("easy"), MeanClues("medium"));
    EXPECT_GT(MeanClues("medium"), MeanClues("hard"));
    EXPECT_GT(MeanClues("hard"), MeanClues("expert"));
}

}  // namespace
