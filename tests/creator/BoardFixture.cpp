/*
 * Builds boards for the creator tests from rows of text, narrows their candidates, reads their
 * contents back and supplies a run whose draws can be scripted. Numbers are zero-based with -1 for
 * a blank, so the symbol 1 is number 0 and bit 0 of a candidate mask. MakeBoard places just what
 * the text shows, while MakePuzzle solves the clues by brute force first, so that its board holds
 * a solved state as well as an unsolved one.
 */
#include "BoardFixture.h"

#include <stdexcept>

#include "creator/SudokuCreatorWorker.h"

using namespace creator;

namespace Fixture {

int ReadNumber(char symbol)
{
    if (symbol == '.') {
        return -1;
    }
    if (symbol >= '1' && symbol <= '9') {
        return symbol - '1';
    }
    // Letters go on after 9, so A is number 9 and B is number 10.
    return 9 + (symbol - 'A');
}

BruteForce::Grid ReadGrid(const std::vector<std::string>& rows)
{
    BruteForce::Grid grid;
    for (const std::string& row : rows) {
        std::vector<int> values;
        for (const char symbol : row) {
            // Spaces only group the symbols for the eye and take up no column.
            if (symbol != ' ') {
                values.push_back(ReadNumber(symbol));
            }
        }
        grid.push_back(values);
    }
    return grid;
}

std::unique_ptr<WorkingBoard> MakeBoard(int boxRows, int boxCols, const std::vector<std::string>& rows)
{
    auto board = std::make_unique<WorkingBoard>();
    board->Init(boxRows, boxCols);
    const BruteForce::Grid grid = ReadGrid(rows);
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
        for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
            if (grid[r][c] != -1) {
                board->SetNumber(r, c, grid[r][c]);
            }
        }
    }
    return board;
}

std::unique_ptr<WorkingBoard> MakePuzzle(int boxRows, int boxCols, const std::vector<std::string>& rows)
{
    const BruteForce::Grid clues = ReadGrid(rows);
    // Clues with no solution or with several are refused, because the solved state below would
    // then be missing or arbitrary.
    if (BruteForce::CountSolutions(clues, boxRows, boxCols) != 1) {
        throw std::invalid_argument("fixture puzzle has no unique solution");
    }
    const BruteForce::Grid solution = BruteForce::FirstSolution(clues, boxRows, boxCols);
    auto board = std::make_unique<WorkingBoard>();
    board->Init(boxRows, boxCols);
    const int size = boxRows * boxCols;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            board->SetNumber(r, c, solution[r][c]);
        }
    }
    // Each state is saved at its own moment: this one while the board is full, the unsolved one
    // after the cells without a clue are emptied.
    board->SetSolvedState();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (clues[r][c] == -1) {
                board->RemoveNumber(r, c);
            }
        }
    }
    board->SetUnSolvedState();
    return board;
}

void KeepCandidates(WorkingBoard& board, int row, int col, std::initializer_list<int> numbers)
{
    WorkingBoard::Mask keep = 0;
    for (const int n : numbers) {
        keep = static_cast<WorkingBoard::Mask>(keep | (1u << n));
    }
    // Clears the complement of the list, so an empty list leaves the cell with no candidates at
    // all.
    board.ClearCandidates(board.CellIndex(row, col), static_cast<WorkingBoard::Mask>(~keep));
}

void RemoveCandidates(WorkingBoard& board, const std::vector<std::pair<int, int>>& cells,
                      std::initializer_list<int> numbers)
{
    WorkingBoard::Mask remove = 0;
    for (const int n : numbers) {
        remove = static_cast<WorkingBoard::Mask>(remove | (1u << n));
    }
    for (const auto& [row, col] : cells) {
        board.ClearCandidates(board.CellIndex(row, col), remove);
    }
}

std::vector<int> Candidates(const WorkingBoard& board, int row, int col)
{
    return board.PossibleNumbers(board.CellIndex(row, col));
}

BoardState Capture(const WorkingBoard& board)
{
    BoardState state;
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        state.numbers.push_back(board.Number(cell));
        state.candidates.push_back(board.Candidates(cell));
    }
    // Row, column and box masks alternate, so those of index i start at 3 * i.
    for (int i = 0; i < board.Size(); ++i) {
        state.unitNumbers.push_back(board.RowNumbers(i));
        state.unitNumbers.push_back(board.ColNumbers(i));
        state.unitNumbers.push_back(board.BoxNumbers(i));
    }
    return state;
}

NumberGrid Numbers(const WorkingBoard& board)
{
    NumberGrid grid(static_cast<std::size_t>(board.Size()));
    for (int r = 0; r < board.Size(); ++r) {
        for (int c = 0; c < board.Size(); ++c) {
            grid[r].push_back(board.Number(board.CellIndex(r, c)));
        }
    }
    return grid;
}

MinimalPuzzle MakeMinimalPuzzle(int boxRows, int boxCols, int seed)
{
    SudokuCreatorWorker worker;
    worker.SetBoxRows(boxRows);
    worker.SetBoxCols(boxCols);
    worker.SetDesiredNumClues(0);
    worker.SetRejectedStrategies(std::vector<bool>(StrategyCount, false));
    worker.SetRequiredStrategies(std::vector<bool>(StrategyCount, false));
    worker.SetSeed(seed);
    worker.Run();
    const WorkingBoard& board = *worker.GetWorkingBoard();
    return {board.UnSolvedState().value(), board.SolvedState().value()};
}

int FakeRun::Draw(int min, int max)
{
    // Recorded before the script is read, so the size less one is the index of this draw.
    draws.emplace_back(min, max);
    if (!script.empty()) {
        const int offset = script[(draws.size() - 1) % script.size()];
        // A script repeats when it runs out, and its entries wrap into the range: for min 2, max 5
        // and an entry of 4, the result is 2 + 4 % 3 = 3. The range must not be empty here, as the
        // remainder would divide by zero.
        return min + offset % (max - min);
    }
    return random.Draw(min, max);
}

}  // namespace Fixture
