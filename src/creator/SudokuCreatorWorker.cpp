#include "creator/SudokuCreatorWorker.h"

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
    try {
        while (!RunAttempt() && !Stopping()) {}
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
    step = "PlaceInitialNumbers";
    PlaceInitialNumbers();

    step = "SolveBoard (full grid)";
    stopwatch.Reset();
    stopwatch.Start();
    if (SolveBoard(true, false) != SolveBoardResult::Success) {
        if (!Stopping()) {
            ++stats.fullGridGiveUps;
        }
        return false;
    }
    stopwatch.Stop();
    workingBoard->ClearUndo();
    workingBoard->SetSolvedState();

    step = "RemoveNumbers";
    if (!RemoveNumbers(desiredNumClues)) {
        if (!Stopping()) {
            ++stats.clueTargetMissed;
        }
        return false;
    }
    workingBoard->SetUnSolvedState();

    step = "Grade";
    switch (Grade()) {
    case GradeResult::Accepted:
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

void SudokuCreatorWorker::Init()
{
    workingBoard = std::make_unique<WorkingBoard>();
    workingBoard->Init(boxRows, boxCols);
    workingBoard->SetDiagnosticLog(&diagnosticLog);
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
// puzzle keeps exactly one solution (checked without the time limit).
bool SudokuCreatorWorker::RemoveNumbers(int desiredNumberOfClues)
{
    const int cellCount = workingBoard->CellCount();
    std::array<uint8_t, WorkingBoard::MaxCells> order{};
    std::iota(order.begin(), order.begin() + cellCount, 0);
    int clues = cellCount;
    for (int i = 0; clues > desiredNumberOfClues && i < cellCount; ++i) {
        if (Stopping()) {
            return false;
        }
        std::swap(order[i], order[Draw(i, cellCount)]);
        const int cell = order[i];
        const int old = workingBoard->Number(cell);
        workingBoard->SetNumberAt(cell, -1);
        if (SolveBoard(false, true) == SolveBoardResult::Success) {
            --clues;
        } else {
            workingBoard->SetNumberAt(cell, old);
        }
    }
    return clues == desiredNumberOfClues || !forceNumClues;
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
