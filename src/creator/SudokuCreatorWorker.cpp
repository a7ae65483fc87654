#include "creator/SudokuCreatorWorker.h"

#include "creator/DifficultyRater.h"

#include <algorithm>
#include <array>
#include <exception>
#include <numeric>
#include <utility>

namespace creator {

using namespace core;

SudokuCreatorWorker::~SudokuCreatorWorker()
{
    StopAndJoin();
}

void SudokuCreatorWorker::Begin()
{
    rand.emplace(seed > 0 ? static_cast<uint64_t>(seed) : SeededRandom::ClockSeed());
    stopwatch = Stopwatch{};
}

void SudokuCreatorWorker::DoWork()
{
    if (const std::optional<std::string> problem = CheckSettings()) {
        error = *problem + "\nat SudokuCreatorWorker::DoWork, checking the settings";
        Stop();
        return;
    }
    // One attempt a call, so a build without threads can run the job between frames.
    try {
        if (!RunAttempt() && !Halted()) {
            return;
        }
    } catch (const std::exception& failure) {
        error = std::string(failure.what()) + "\n" + WhereText();
    } catch (...) {
        error = "unknown error\n" + WhereText();
    }
    Stop();
}

std::optional<std::string> SudokuCreatorWorker::CheckSettings() const
{
    if (boxRows < 1 || boxCols < 1) {
        return "BoxRows and BoxCols must be at least 1, they are " + std::to_string(boxRows) + " and " +
               std::to_string(boxCols);
    }
    if (boxRows > WorkingBoard::MaxSize || boxCols > WorkingBoard::MaxSize ||
        boxRows * boxCols > WorkingBoard::MaxSize) {
        return "A box of " + std::to_string(boxRows) + " x " + std::to_string(boxCols) +
               " cells is too large: the creator handles boxes of at most " + std::to_string(WorkingBoard::MaxSize) +
               " cells";
    }
    if (rejectedStrategies.size() < StrategyCount || requiredStrategies.size() < StrategyCount) {
        return "RejectedStrategies and RequiredStrategies need " + std::to_string(StrategyCount) +
               " entries each, they have " + std::to_string(rejectedStrategies.size()) + " and " +
               std::to_string(requiredStrategies.size());
    }
    return std::nullopt;
}

std::string SudokuCreatorWorker::WhereText() const
{
    return std::string("at SudokuCreatorWorker::") + step + ", attempt " + std::to_string(stats.attempts) + ", seed " +
           std::to_string(seed);
}

// One attempt; true when its puzzle is accepted.
bool SudokuCreatorWorker::RunAttempt()
{
    ++stats.attempts;
    attemptsStarted.fetch_add(1, std::memory_order_relaxed);
    step = "Init";
    Init();
    stepsSpent += workingBoard->CellCount();
    step = "PlaceInitialNumbers";
    PlaceInitialNumbers();

    step = "SolveBoard (full grid)";
    stopwatch.Reset();
    stopwatch.Start();
    if (SolveBoard(true, false) != SolveBoardResult::Success) {
        if (!Halted()) {
            ++stats.fullGridGiveUps;
        }
        return false;
    }
    stopwatch.Stop();
    workingBoard->ClearUndo();
    workingBoard->SetSolvedState();

    step = "RemoveNumbers";
    if (!RemoveNumbers(desiredNumClues)) {
        if (!Halted()) {
            ++stats.clueTargetMissed;
        }
        return false;
    }
    if (keptRatings.maxTier <= 4) {
        step = "GiveCluesBackToTier";
        // With a forced clue count the puzzle has it already: a clue given back would miss it.
        if (!GiveCluesBackToTier(keptRatings.minTier, keptRatings.maxTier, !forceNumClues)) {
            if (!Halted()) {
                ++stats.ratingOutOfRange;
            }
            return false;
        }
    }
    workingBoard->SetUnSolvedState();

    // A score band turns most attempts away at the rating, and grading rarely does once the
    // tier is right: the rating goes first and saves their grading, unless grading may guess,
    // whose draws must then stay where later attempts expect them.
    const bool rateFirst = !GradingMayDraw();
    if (rateFirst) {
        step = "Rate";
        if (!KeepsRating()) {
            ++stats.ratingOutOfRange;
            return false;
        }
    }
    step = "Grade";
    switch (Grade()) {
    case GradeResult::Accepted:
        step = "Rate";
        if (!rateFirst && !KeepsRating()) {
            ++stats.ratingOutOfRange;
            return false;
        }
        accepted = true;
        return true;
    case GradeResult::RejectedStrategyNeeded:
        ++stats.rejectedStrategyNeeded;
        break;
    case GradeResult::RequiredStrategyNotUsed:
        ++stats.requiredStrategyNotUsed;
        break;
    case GradeResult::Stopped:
        break;
    }
    return false;
}

// Grading guesses (and draws a cell) only where it gets stuck with no strategy rejected.
bool SudokuCreatorWorker::GradingMayDraw() const
{
    return std::none_of(rejectedStrategies.begin(), rejectedStrategies.begin() + StrategyCount,
                        [](bool rejected) { return rejected; });
}

// Rates the puzzle when a rating range is set; true when the range keeps it.
bool SudokuCreatorWorker::KeepsRating()
{
    if (keptRatings.KeepsEverything()) {
        return true;
    }
    rating = DifficultyRater::Rate(boxRows, boxCols, workingBoard->UnSolvedState().value());
    for (const int count : rating->counts) {
        stepsSpent += static_cast<long long>(count) * workingBoard->CellCount();
    }
    return keptRatings.Keeps(*rating);
}

std::unique_ptr<WorkingBoard> SudokuCreatorWorker::ReleaseBoard()
{
    if (workingBoard) {
        workingBoard->SetDiagnosticLog(nullptr);  // this worker's log ends with it
    }
    removalSearch.reset();
    return std::move(workingBoard);
}

// A fresh empty board for the attempt; the previous attempt's board (or an adopted one) is
// emptied and reused when it has the same shape, since building a board's units and peers
// costs more than emptying it.
void SudokuCreatorWorker::Init()
{
    const bool sameShape = workingBoard && workingBoard->BoxRows() == boxRows && workingBoard->BoxCols() == boxCols;
    if (sameShape && removalSearch) {
        workingBoard->Reset();
        return;
    }
    if (sameShape) {
        workingBoard->Reset();
    } else {
        workingBoard = std::make_unique<WorkingBoard>();
        workingBoard->Init(boxRows, boxCols);
    }
    workingBoard->SetDiagnosticLog(&diagnosticLog);
    removalSearch.emplace(*workingBoard);
}

// A random permutation of all numbers on cells that meet every row, column and box once:
// row i gets column (i mod boxRows) * boxCols + i / boxRows, which lies in box i.
void SudokuCreatorWorker::PlaceInitialNumbers()
{
    const int size = workingBoard->Size();
    std::array<int, WorkingBoard::MaxSize> numbers{};
    std::iota(numbers.begin(), numbers.begin() + size, 0);
    int left = size;
    for (int i = 0; i < size; ++i) {
        const int k = Draw(0, left);
        const int number = numbers[k];
        std::copy(numbers.begin() + k + 1, numbers.begin() + left, numbers.begin() + k);
        --left;
        workingBoard->SetNumber(i, (i % boxRows) * boxCols + i / boxRows, number);
    }
}

SolveBoardResult SudokuCreatorWorker::SolveBoard(bool canTimeout, bool onlyOneSolution)
{
    return BoardSolver(*workingBoard, *this).SolveBoard(canTimeout, onlyOneSolution);
}

bool SudokuCreatorWorker::CheckTimeout() const
{
    return restartTimeout > 0.0f && stopwatch.ElapsedSeconds() >= static_cast<double>(restartTimeout);
}

// Visits every cell once in an order shuffled step by step; a clue stays away only while the
// puzzle keeps exactly one solution (checked without the time limit). The puzzle had one
// solution before, so it still has exactly one when no solution puts another number in the
// emptied cell: one search with that number ruled out there, ending at its first solution,
// settles it (a full uniqueness search would go on to look for a second one). That search
// draws nothing (AnySolutionSearch): its answer does not depend on its order. It follows the
// puzzle clue by clue rather than reading the whole board for every cell.
bool SudokuCreatorWorker::RemoveNumbers(int desiredNumberOfClues)
{
    const int cellCount = workingBoard->CellCount();
    std::array<uint8_t, WorkingBoard::MaxCells> order{};
    std::iota(order.begin(), order.begin() + cellCount, 0);
    int clues = cellCount;
    removalSearch->SetPosition(*workingBoard);
    for (int i = 0; clues > desiredNumberOfClues && i < cellCount; ++i) {
        if (Halted()) {
            return false;
        }
        std::swap(order[i], order[Draw(i, cellCount)]);
        const int cell = order[i];
        if (!HasOtherSolution(cell)) {
            workingBoard->SetNumberAt(cell, -1);
            removalSearch->EmptyCell(cell);
            --clues;
        }
    }
    return clues == desiredNumberOfClues || !forceNumClues;
}

// True when some solution of the puzzle without the cell's clue puts another number in the
// cell, or when the search was stopped.
bool SudokuCreatorWorker::HasOtherSolution(int cell)
{
    return removalSearch->SearchWithOtherNumber(cell, *this) != SolveBoardResult::Fail;
}

// After the clues are taken away, for a highest tier of 4 or less: a puzzle that needs more
// than maxTier gets one clue of its solution back (when mayAddClue), the cells tried in an
// order shuffled step by step (one draw per cell), the first that makes it need a tier in the
// range kept. True when the puzzle ends up needing a tier in the range, as far as solving by
// logic can tell (the rating decides).
//
// Every technique only removes candidates, so the techniques up to a tier reach from the
// puzzle plus a clue exactly what they reach from where they got stuck on the puzzle, plus
// that clue. Where the techniques up to maxTier and those below minTier get stuck is found
// once; a clue then costs a short test from each instead of solving from the start. Clues that
// leave the puzzle too hard are not kept for the next: most puzzles that need a triple or a
// quad lie one clue away from a harder one, and almost none of those that one clue leaves too
// hard land in the range with more.
bool SudokuCreatorWorker::GiveCluesBackToTier(int minTier, int maxTier, bool mayAddClue)
{
    LoadBoardIntoLogicGrid();
    StuckPositions stuck{LogicPosition(*logicGrid), std::nullopt, maxTier, minTier - 1, false, {}};
    const bool solved = stuck.hardest.SolvesWithin(maxTier, minTier > 1 ? minTier - 1 : maxTier, stuck.easier);
    stepsSpent += workingBoard->CellCount();
    if (minTier > 1 && !stuck.easier) {
        return false;  // solved below minTier: a clue given back leaves it as easy
    }
    if (solved || !mayAddClue) {
        return solved;
    }
    stuck.easierReachedAsFar = stuck.easier && stuck.easier->SamePosition(stuck.hardest);
    const int cellCount = workingBoard->CellCount();
    std::array<uint8_t, WorkingBoard::MaxCells> order{};
    std::iota(order.begin(), order.begin() + cellCount, 0);
    for (int i = 0; i < cellCount; ++i) {
        if (Halted()) {
            return false;
        }
        std::swap(order[i], order[Draw(i, cellCount)]);
        const int cell = order[i];
        if (!workingBoard->HasNumber(cell) && !stuck.staysTooHard[cell] && ClueLandsInTier(cell, stuck)) {
            workingBoard->SetNumberAt(cell, SolutionNumber(cell));
            return true;
        }
    }
    return false;
}

// True when the techniques up to the highest tier solve the puzzle with the cell's clue given
// back, and those below the lowest tier do not. A clue that leaves it too hard marks every
// number the techniques found with it as too hard as well: the puzzle with that number alone
// lets them find no more.
bool SudokuCreatorWorker::ClueLandsInTier(int cell, StuckPositions& stuck)
{
    if (!stuck.hardest.IsEmpty(cell)) {
        return false;  // the techniques found this number already: it changes nothing
    }
    const int number = SolutionNumber(cell);
    // Copies of the stuck positions: the test looks again only at what the clue changes.
    LogicPosition trial = stuck.hardest;
    trial.Place(cell, number);
    stepsSpent += workingBoard->CellCount();
    std::optional<LogicPosition> easierStuck;
    if (!trial.SolvesWithin(stuck.maxTier, stuck.easier ? stuck.easierTier : stuck.maxTier, easierStuck)) {
        trial.AddNumbersPlacedSince(stuck.hardest, stuck.staysTooHard);
        return false;
    }
    // The easier techniques got stuck even from the further position: they do from the puzzle.
    if (!stuck.easier || easierStuck || !stuck.easier->IsEmpty(cell)) {
        return true;
    }
    if (stuck.easierReachedAsFar) {
        return false;
    }
    LogicPosition easierTrial = *stuck.easier;
    easierTrial.Place(cell, number);
    stepsSpent += workingBoard->CellCount();
    return !easierTrial.SolvesWithin(stuck.easierTier);
}

int SudokuCreatorWorker::SolutionNumber(int cell) const
{
    return workingBoard->SolvedState().value()[workingBoard->RowOf(cell)][workingBoard->ColOf(cell)];
}

// The board's puzzle as it stands, on the scratch position.
void SudokuCreatorWorker::LoadBoardIntoLogicGrid()
{
    if (!logicGrid) {
        logicGrid.emplace(GridGeometry::OfShape(boxRows, boxCols));
    }
    std::array<int8_t, WorkingBoard::MaxCells> numbers{};
    std::array<WorkingBoard::Mask, WorkingBoard::MaxCells> candidates{};
    for (int cell = 0; cell < workingBoard->CellCount(); ++cell) {
        numbers[cell] = static_cast<int8_t>(workingBoard->Number(cell));
        candidates[cell] = workingBoard->Candidates(cell);
    }
    logicGrid->Assign(numbers, candidates);
}

bool SudokuCreatorWorker::CheckSolved() const
{
    return workingBoard->CheckSolved();
}

GradeResult SudokuCreatorWorker::Grade()
{
    Grader grader(*workingBoard, *this, &diagnosticLog, printLogs, printVerboseLogs);
    const GradeResult result = grader.Grade(rejectedStrategies, requiredStrategies);
    if (result == GradeResult::Accepted) {
        report = grader.Report();
    }
    return result;
}

}  // namespace creator
