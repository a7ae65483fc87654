/*
 * Grades puzzles of known difficulty and checks the verdict, the final board, the report's counts
 * and the logged lines. MakePuzzle turns text rows into a board that knows its solution, a FakeRun
 * supplies repeatable draws and the stop request, and the Grader then works on that board in
 * place. Since grading changes the board, each run gets a fresh one, and whatever a test needs
 * from the starting position is read beforehand.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "creator/DiagnosticLog.h"
#include "creator/Grader.h"

using namespace creator;

namespace {

using Rows = std::vector<std::string>;

// Solved by naked and hidden singles alone.
const Rows SinglesOnly = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                          "7...2...6", ".6....28.", "...419..5", "....8..79"};
// Needs one hidden pair besides singles, naked pairs and pointing pairs (made by sudoku-maker,
// seed 1, --require hidden-pair --reject random).
const Rows NeedsHiddenPair = {".7.9....4", ".1....6..", "8...3....", "2...5.4..", "..4....23",
                              "....8....", ".....8.4.", "793.6.8.2", "....1...9"};
// Far beyond these strategies: grading needs random placements.
const Rows BeyondStrategies = {"8........", "..36.....", ".7..9.2..", ".5...7...", "....457..",
                               "...1...3.", "..1....68", "..85...1.", ".9....4.."};
// The finished grid of SinglesOnly: with no empty cell, grading has no step to take.
const Rows Solved = {"534678912", "672195348", "198342567", "859761423", "426853791",
                     "713924856", "961537284", "287419635", "345286179"};

// Builds a list with one entry per strategy, indexed by its enum value. Flags({}) is therefore a
// full-length list of false, not an empty vector, which Grade does not accept.
std::vector<bool> Flags(std::initializer_list<Strategy> strategies)
{
    std::vector<bool> flags(StrategyCount, false);
    for (const Strategy strategy : strategies) {
        flags[static_cast<std::size_t>(strategy)] = true;
    }
    return flags;
}

// The rejected list comes before the required one, as in the call to Grade. Both have the same
// type, so swapping them in a case would still compile.
struct GradeCase {
    const char* name;
    const Rows* puzzle;
    std::vector<bool> rejected;
    std::vector<bool> required;
    GradeResult expected;
};

TEST(Grader, AcceptsAndRejectsByTheRequiredAndRejectedLists)
{
    using S = Strategy;
    const std::vector<GradeCase> cases = {
        {"nothing asked, easy", &SinglesOnly, Flags({}), Flags({}), GradeResult::Accepted},
        {"nothing asked, beyond the strategies", &BeyondStrategies, Flags({}), Flags({}), GradeResult::Accepted},
        {"random rejected, easy", &SinglesOnly, Flags({S::RandomPlacement}), Flags({}), GradeResult::Accepted},
        {"random rejected, beyond", &BeyondStrategies, Flags({S::RandomPlacement}), Flags({}),
         GradeResult::RejectedStrategyNeeded},
        // Stuck with a hidden pair forbidden: rejected whether or not a hidden pair would help.
        {"hidden pair rejected, beyond", &BeyondStrategies, Flags({S::HiddenPair}), Flags({}),
         GradeResult::RejectedStrategyNeeded},
        // Forbidding a strategy rejects only puzzles the others cannot finish.
        {"hidden pair rejected, the others suffice", &NeedsHiddenPair, Flags({S::HiddenPair}), Flags({}),
         GradeResult::Accepted},
        {"hidden pair required, easy", &SinglesOnly, Flags({}), Flags({S::HiddenPair}),
         GradeResult::RequiredStrategyNotUsed},
        {"hidden pair required, needs one", &NeedsHiddenPair, Flags({}), Flags({S::HiddenPair}), GradeResult::Accepted},
        {"one of several required is enough", &NeedsHiddenPair, Flags({}),
         Flags({S::NakedPair, S::HiddenPair, S::PointingPair}), GradeResult::Accepted},
        {"required and rejected is not asked for", &SinglesOnly, Flags({S::HiddenTriple}), Flags({S::HiddenTriple}),
         GradeResult::Accepted},
        {"full board, nothing required", &Solved, Flags({}), Flags({}), GradeResult::Accepted},
        {"full board, a strategy required", &Solved, Flags({}), Flags({S::HiddenSingle}),
         GradeResult::RequiredStrategyNotUsed},
    };
    for (const GradeCase& test : cases) {
        // Built anew for each case, because the previous grading has filled in its board.
        auto board = Fixture::MakePuzzle(3, 3, *test.puzzle);
        Fixture::FakeRun run;
        Grader grader(*board, run, nullptr, false, false);
        EXPECT_EQ(grader.Grade(test.rejected, test.required), test.expected) << test.name;
        if (test.expected == GradeResult::Accepted) {
            EXPECT_TRUE(board->CheckSolved()) << test.name;
            // Holds even where numbers were placed at random, since a random placement picks the
            // cell by chance but takes its number from the solved state.
            EXPECT_EQ(Fixture::Numbers(*board), board->SolvedState().value()) << test.name;
        }
    }
}

TEST(Grader, ReportCountsStepsAndFindingsPerStrategy)
{
    struct ReportCase {
        const Rows* puzzle;
        bool random;
        bool hiddenPair;
    };
    for (const ReportCase& test : {ReportCase{&SinglesOnly, false, false}, ReportCase{&NeedsHiddenPair, false, true},
                                   ReportCase{&BeyondStrategies, true, false}, ReportCase{&Solved, false, false}}) {
        auto board = Fixture::MakePuzzle(3, 3, *test.puzzle);
        // Counted before grading, which fills these cells. SinglesOnly has 30 clues, so its 51
        // empty cells must show up as 51 naked and hidden singles together.
        int empty = 0;
        for (int cell = 0; cell < board->CellCount(); ++cell) {
            empty += board->HasNumber(cell) ? 0 : 1;
        }
        Fixture::FakeRun run;
        Grader grader(*board, run, nullptr, false, false);
        ASSERT_EQ(grader.Grade(Flags({}), Flags({})), GradeResult::Accepted);
        const GradeReport& report = grader.Report();
        // Every empty cell is filled by a single or a random placement, one finding each.
        EXPECT_EQ(
            report.totalNakedSingles + report.Total(Strategy::HiddenSingle) + report.Total(Strategy::RandomPlacement),
            empty);
        EXPECT_EQ(report.Total(Strategy::RandomPlacement) > 0, test.random);
        EXPECT_EQ(report.Total(Strategy::HiddenPair) > 0, test.hiddenPair);
        // Works in both directions: a full board takes no step, and a board with an empty cell
        // takes at least one.
        EXPECT_EQ(report.totalSteps == 0, empty == 0);
    }

    // Filled by hand to pin the text alone. Totals left unset print as 0, and naked singles have a
    // counter of their own outside the totals array.
    GradeReport report;
    report.totalSteps = 40;
    report.totalNakedSingles = 30;
    report.totals[static_cast<std::size_t>(Strategy::HiddenSingle)] = 21;
    report.totals[static_cast<std::size_t>(Strategy::RandomPlacement)] = 2;
    EXPECT_EQ(report.ToString(),
              "totalSteps: 40\ntotalNakedSingles: 30\ntotalHiddenSingles: 21\ntotalNakedPairs: 0\n"
              "totalNakedTriples: 0\ntotalHiddenPairs: 0\ntotalHiddenTriples: 0\n"
              "totalNakedQuads: 0\ntotalHiddenQuads: 0\ntotalPointingPairs: 0\n"
              "totalBoxLineReductions: 0\ntotalRandomPlacements: 2\n");
}

TEST(Grader, LogsTheBoardTheReportAndWhyItRejects)
{
    std::vector<std::string> lines;
    // Copies each line into a string, because the view does not own its text and the lines are
    // compared after grading.
    DiagnosticLog log([&lines](std::string_view line) { lines.emplace_back(line); });
    auto board = Fixture::MakePuzzle(3, 3, SinglesOnly);
    // Taken before grading changes the board; the last part compares it with the log for a new
    // board made from the same rows.
    const std::string start = board->ToString();
    Fixture::FakeRun run;
    Grader accepting(*board, run, &log, true, false);
    ASSERT_EQ(accepting.Grade(Flags({}), Flags({})), GradeResult::Accepted);
    // The whole report arrives as one log entry, although its text spans many lines.
    ASSERT_EQ(lines.size(), 1u) << "without verbose logs only the report";
    EXPECT_EQ(lines[0], accepting.Report().ToString());

    lines.clear();
    // The assignment destroys the board that the accepting grader was built on, so that grader
    // must not be used from here on.
    board = Fixture::MakePuzzle(3, 3, BeyondStrategies);
    Grader rejecting(*board, run, &log, true, true);
    ASSERT_EQ(rejecting.Grade(Flags({Strategy::RandomPlacement}), Flags({})), GradeResult::RejectedStrategyNeeded);
    // At least two entries, so that front and back exist and are different lines.
    ASSERT_GE(lines.size(), 2u);
    // Finding the text at position 0 means the entry starts with it; the board that follows is not
    // compared here.
    EXPECT_EQ(lines.front().rfind("Grading puzzle:\n", 0), 0u);
    EXPECT_EQ(lines.back(), "Rejecting because a rejected strategy was needed to solve the puzzle");

    lines.clear();
    board = Fixture::MakePuzzle(3, 3, SinglesOnly);
    Grader missing(*board, run, &log, true, true);
    ASSERT_EQ(missing.Grade(Flags({}), Flags({Strategy::NakedQuad})), GradeResult::RequiredStrategyNotUsed);
    EXPECT_EQ(lines.back(), "Rejecting because a required strategy was not used");
    EXPECT_EQ(lines.front(), "Grading puzzle:\n" + start);
}

TEST(Grader, RandomPlacementFillsAFewestCandidatesCellFromTheSolution)
{
    auto board = Fixture::MakePuzzle(3, 3, BeyondStrategies);
    Fixture::FakeRun run;
    // Makes the draw answer its minimum, 0, which selects the first of the tied cells and so makes
    // the filled cell predictable.
    run.script = {0};
    Grader grader(*board, run, nullptr, false, false);
    // One more than the 9 candidates a cell can have, so the first empty cell always replaces it.
    int fewest = 10;
    int first = -1;
    int tied = 0;
    for (int cell = 0; cell < board->CellCount(); ++cell) {
        if (board->HasNumber(cell)) {
            continue;
        }
        // Only a strictly smaller count restarts the tie, and the cell then counts itself below.
        // Counts of 4, 3, 3, 5 end with the second cell as first and 2 tied.
        if (board->CandidateCount(cell) < fewest) {
            fewest = board->CandidateCount(cell);
            first = cell;
            tied = 0;
        }
        tied += board->CandidateCount(cell) == fewest ? 1 : 0;
    }
    // Called directly rather than through Grade, so no other strategy changes the candidates
    // between the scan above and the draw.
    grader.PlaceRandomNumber();
    ASSERT_EQ(run.draws.size(), 1u);
    EXPECT_EQ(run.draws[0], std::make_pair(0, tied));
    EXPECT_EQ(board->Number(first), board->SolvedState().value()[board->RowOf(first)][board->ColOf(first)]);
}

TEST(Grader, StopsAtTheNextStepAndNeedsTenEntriesPerList)
{
    auto board = Fixture::MakePuzzle(3, 3, SinglesOnly);
    Fixture::FakeRun run;
    // Set before grading begins, so the run ends with the board still unfinished.
    run.stop = true;
    Grader grader(*board, run, nullptr, false, false);
    EXPECT_EQ(grader.Grade(Flags({}), Flags({})), GradeResult::Stopped);
    EXPECT_FALSE(board->CheckSolved());

    // The same FakeRun serves both halves, so the stop request is lifted to leave the short lists
    // as the only reason to end early.
    run.stop = false;
    board = Fixture::MakePuzzle(3, 3, BeyondStrategies);
    Grader shortLists(*board, run, nullptr, false, false);
    // These are vectors without entries, unlike Flags({}), and grading this puzzle has to fail
    // with an exception rather than treat missing entries as false.
    EXPECT_THROW((void)shortLists.Grade({}, {}), std::out_of_range);
}

}  // namespace
