#pragma once

#include <atomic>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SeededRandom.h"
#include "core/Stopwatch.h"
#include "creator/AnySolutionSearch.h"
#include "creator/BoardSolver.h"
#include "creator/CandidateGrid.h"
#include "creator/CreationStats.h"
#include "creator/CreatorRun.h"
#include "creator/DiagnosticLog.h"
#include "creator/DifficultyRating.h"
#include "creator/GradeReport.h"
#include "creator/Grader.h"
#include "creator/LogicPosition.h"
#include "creator/RatingRange.h"
#include "creator/Worker.h"
#include "creator/WorkingBoard.h"

namespace creator {

// Makes one new puzzle on its worker thread. Attempt after attempt until one is accepted:
// fill an empty board with a random complete grid (one random permutation placed so that it
// meets every row, column and box once, then the backtracking solver), take clues away in
// random order while the solution stays unique, then grade the puzzle (Grader).
//
// The caller sets the settings before StartWorker (or Run) and does not touch the worker while
// it runs, except for Stop. After Stopped() is true it reads Error, Accepted and the board's
// two grids: SolvedState (the solution) and UnSolvedState (the same grid with -1 for every cell
// whose clue was taken away), both in the stored-value space of a puzzle text.
//
// Random draws all come from one generator seeded with Seed, in the order the steps make them
// (the permutation, one per level of the full-grid solve, one per removal, one per random
// placement; the test for taking a clue away draws none), so a run with a fixed Seed and no time limit repeats itself exactly.
class SudokuCreatorWorker final : public Worker, private CreatorRun {
public:
    SudokuCreatorWorker() = default;
    ~SudokuCreatorWorker() override;

    // Settings. Boxes of BoxRows x BoxCols cells, both at least 1, at most 16 cells a box.
    int BoxRows() const { return boxRows; }
    void SetBoxRows(int value) { boxRows = value; }
    int BoxCols() const { return boxCols; }
    void SetBoxCols(int value) { boxCols = value; }
    // The number of clues to leave; with ForceNumClues an attempt that ends with more clues is
    // dropped (attempts then go on until the caller stops the worker if it is out of reach).
    int DesiredNumClues() const { return desiredNumClues; }
    void SetDesiredNumClues(int value) { desiredNumClues = value; }
    bool ForceNumClues() const { return forceNumClues; }
    void SetForceNumClues(bool value) { forceNumClues = value; }
    // Indexed by Strategy, at least StrategyCount entries each (see Grader).
    const std::vector<bool>& RejectedStrategies() const { return rejectedStrategies; }
    void SetRejectedStrategies(std::vector<bool> value) { rejectedStrategies = std::move(value); }
    const std::vector<bool>& RequiredStrategies() const { return requiredStrategies; }
    void SetRequiredStrategies(std::vector<bool> value) { requiredStrategies = std::move(value); }
    // 0 or less seeds the generator from the clock.
    int Seed() const { return seed; }
    void SetSeed(int value) { seed = value; }
    // Seconds a full-grid solve may take before the attempt starts over; 0 or less: no limit.
    float RestartTimeout() const { return restartTimeout; }
    void SetRestartTimeout(float value) { restartTimeout = value; }
    // A graded puzzle is kept only when the difficulty rater puts it in this range (the default
    // keeps every puzzle and rates none). With a highest tier of 4 or less, a puzzle that needs
    // more gets a clue of its solution back that puts it in the range, if one does
    // (GiveCluesBackToTier), so that many more attempts reach the tiers asked for; it then
    // keeps one clue more than the removal left (never with ForceNumClues).
    const RatingRange& KeptRatings() const { return keptRatings; }
    void SetKeptRatings(const RatingRange& value) { keptRatings = value; }
    // Search steps the whole run may take, over all its attempts; 0 or less: no limit. A step
    // is one level of the solver's search; every attempt, every test of solving by logic and
    // every step of a rating also costs one step per cell, so that a request whose attempts
    // all fail early runs out too. Steps, not seconds: a seed gives the same result on every machine. Once spent,
    // the run ends without a puzzle and BudgetSpent() is true.
    long long StepBudget() const { return stepBudget; }
    void SetStepBudget(long long value) { stepBudget = value; }

    // Diagnostics: the grading report of the accepted puzzle (printLogs) and the strategies'
    // step-by-step lines (printVerboseLogs) go to the sink, or to the game's log without one.
    bool PrintLogs() const { return printLogs; }
    void SetPrintLogs(bool value) { printLogs = value; }
    bool PrintVerboseLogs() const { return printVerboseLogs; }
    void SetPrintVerboseLogs(bool value) { printVerboseLogs = value; }
    void SetDiagnosticSink(DiagnosticLog::Sink sink) { diagnosticLog = DiagnosticLog(std::move(sink)); }

    // Results, read after Stopped().
    // Set only when the run ended by an error: the message, "\n", and where it happened.
    const std::optional<std::string>& Error() const { return error; }
    // The board of the latest attempt; nullptr before the first.
    const WorkingBoard* GetWorkingBoard() const { return workingBoard.get(); }
    // A caller that makes puzzle after puzzle hands each worker the board of the one before
    // (before Run) and takes it back after: a board of the same shape is emptied and reused,
    // since building its units and peers costs as much as several attempts on a 6 x 6 board.
    void AdoptBoard(std::unique_ptr<WorkingBoard> board) { workingBoard = std::move(board); }
    std::unique_ptr<WorkingBoard> ReleaseBoard();
    // True when the run ended because its last attempt was accepted.
    bool Accepted() const { return accepted; }
    // True when the run ended because the step budget was spent.
    bool BudgetSpent() const { return stepBudget > 0 && stepsSpent >= stepBudget; }
    long long StepsSpent() const { return stepsSpent; }
    // The accepted puzzle's rating; only when a rating range was set.
    const std::optional<DifficultyRating>& Rating() const { return rating; }
    // The accepted puzzle's grading figures.
    const GradeReport& Report() const { return report; }
    const CreationStats& Stats() const { return stats; }

    // Attempts begun so far; any thread may read it while the worker runs.
    int AttemptsStarted() const { return attemptsStarted.load(std::memory_order_relaxed); }

protected:
    void Begin() override;
    void DoWork() override;

private:
    int Draw(int min, int max) override { return rand->Draw(min, max); }
    bool StopRequested() const override { return PeekStopping() || BudgetSpent(); }
    bool TimedOut() const override { return CheckTimeout(); }
    void CountStep() override { ++stepsSpent; }
    // A stop was requested or the budget is spent: the run ends.
    bool Halted() const { return PeekStopping() || BudgetSpent(); }
    bool KeepsRating();
    bool GradingMayDraw() const;

    std::optional<std::string> CheckSettings() const;
    bool RunAttempt();
    void Init();
    void PlaceInitialNumbers();
    SolveBoardResult SolveBoard(bool canTimeout, bool onlyOneSolution);
    bool CheckTimeout() const;
    bool RemoveNumbers(int desiredNumberOfClues);
    bool HasOtherSolution(int cell);
    // Where solving by logic got stuck on the puzzle: with the techniques up to maxTier, and
    // with those up to easierTier (below the lowest tier asked for; none when that is 1).
    struct StuckPositions {
        LogicPosition hardest;
        std::optional<LogicPosition> easier;
        int maxTier;
        int easierTier;
        // The harder techniques found nothing beyond the easier ones on the puzzle.
        bool easierReachedAsFar = false;
        // Cells whose clue is known to leave the puzzle too hard.
        std::bitset<GridGeometry::MaxCells> staysTooHard;
    };
    bool GiveCluesBackToTier(int minTier, int maxTier, bool mayAddClue);
    bool ClueLandsInTier(int cell, StuckPositions& stuck);
    int SolutionNumber(int cell) const;
    void LoadBoardIntoLogicGrid();
    bool CheckSolved() const;
    GradeResult Grade();
    std::string WhereText() const;

    std::optional<core::SeededRandom> rand;
    core::Stopwatch stopwatch;
    bool printLogs = false;
    bool printVerboseLogs = false;
    int boxRows = 0;
    int boxCols = 0;
    int desiredNumClues = 0;
    bool forceNumClues = false;
    std::vector<bool> rejectedStrategies;
    std::vector<bool> requiredStrategies;
    int seed = 0;
    float restartTimeout = 0.0f;
    RatingRange keptRatings;
    long long stepBudget = 0;
    long long stepsSpent = 0;
    std::optional<DifficultyRating> rating;
    std::optional<CandidateGrid> logicGrid;  // the logic test's scratch position
    std::optional<std::string> error;
    std::unique_ptr<WorkingBoard> workingBoard;
    std::optional<AnySolutionSearch> removalSearch;  // for workingBoard's shape

    DiagnosticLog diagnosticLog;
    bool accepted = false;
    GradeReport report;
    CreationStats stats;
    std::atomic<int> attemptsStarted{0};
    // The step running now, for the context of an error (C++ has no stack trace to give).
    const char* step = "Begin";
};

}  // namespace creator
