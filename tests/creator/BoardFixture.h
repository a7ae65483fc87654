#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BruteForceSolver.h"
#include "core/SeededRandom.h"
#include "creator/CreatorRun.h"
#include "creator/WorkingBoard.h"

// Small builders for the creator's tests. Boards are written row by row, '.' for an empty
// cell and the 1-based number otherwise ('1'...'9', then 'A'...'G' for 10...16).
namespace Fixture {

int ReadNumber(char symbol);
BruteForce::Grid ReadGrid(const std::vector<std::string>& rows);

// A board with the given numbers placed (candidates follow from the placements).
std::unique_ptr<creator::WorkingBoard> MakeBoard(int boxRows, int boxCols, const std::vector<std::string>& rows);

// A board set up as the creator hands it to the grader: the unique solution (found by brute
// force) captured as the solved state, then every non-clue cleared.
std::unique_ptr<creator::WorkingBoard> MakePuzzle(int boxRows, int boxCols, const std::vector<std::string>& rows);

// Leaves the cell exactly these candidates (0-based), as an elimination would.
void KeepCandidates(creator::WorkingBoard& board, int row, int col, std::initializer_list<int> numbers);
// Takes these candidates (0-based) from every listed cell.
void RemoveCandidates(creator::WorkingBoard& board, const std::vector<std::pair<int, int>>& cells,
                      std::initializer_list<int> numbers);
std::vector<int> Candidates(const creator::WorkingBoard& board, int row, int col);

// Everything undo must restore, for comparisons.
struct BoardState {
    std::vector<int> numbers;
    std::vector<int> candidates;
    std::vector<int> unitNumbers;
    bool operator==(const BoardState&) const = default;
};
BoardState Capture(const creator::WorkingBoard& board);

creator::NumberGrid Numbers(const creator::WorkingBoard& board);

// A minimal puzzle (no clue can go) from the creator, made on this thread, and its solution.
struct MinimalPuzzle {
    creator::NumberGrid puzzle;
    creator::NumberGrid solution;
};
MinimalPuzzle MakeMinimalPuzzle(int boxRows, int boxCols, int seed);

// Draws from a seeded generator (or a fixed script), with the stop request and time limit set
// by the test. Records every draw's range.
class FakeRun final : public creator::CreatorRun {
public:
    explicit FakeRun(uint64_t seed = 1) : random(seed) {}

    int Draw(int min, int max) override;
    bool StopRequested() const override { return stop; }
    bool TimedOut() const override { return timedOut; }

    bool stop = false;
    bool timedOut = false;
    std::vector<std::pair<int, int>> draws;
    // When not empty, draws answer min + script[k] in turn instead of the generator.
    std::vector<int> script;

private:
    core::SeededRandom random;
};

}  // namespace Fixture
