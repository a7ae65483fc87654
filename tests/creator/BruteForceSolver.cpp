/*
 * Solves a grid by trying values and taking them back, with one bit per value in a mask for each
 * row, column and box. RunSearch first enters the clues through Mark, then Run recurses until the
 * limit is reached or nothing is left to try. Run relies on those masks matching the grid, so it
 * must not start before the clues are in. IsValidSolution uses no search state.
 */
#include "BruteForceSolver.h"

#include <cstddef>

namespace BruteForce {
namespace {

// Plain depth-first search on the emptiest cell, with the values used per row, column and box.
struct Search {
    Search(const Grid& grid, int boxRows, int boxCols, int limit)
        : grid(grid),
          boxRows(boxRows),
          boxCols(boxCols),
          size(boxRows * boxCols),
          limit(limit),
          rowUsed(static_cast<std::size_t>(size)),
          colUsed(static_cast<std::size_t>(size)),
          boxUsed(static_cast<std::size_t>(size))
    {
    }

    Grid grid;
    int boxRows;
    int boxCols;
    // Must stay declared before the three vectors, because members are initialised in declaration
    // order and their lengths come from it.
    int size;
    int limit;
    int found = 0;
    Grid first;
    std::vector<unsigned> rowUsed;
    std::vector<unsigned> colUsed;
    std::vector<unsigned> boxUsed;

    // A band holds boxRows boxes: with 2x3 boxes, row 3 and column 4 give 3 / 2 * 2 + 4 / 3 = 3.
    int Box(int row, int col) const { return row / boxRows * boxRows + col / boxCols; }

    unsigned Free(int row, int col) const
    {
        // The mask drops the bits above the board's values, which ~ sets: size 9 keeps the low 9
        // bits.
        return ~(rowUsed[row] | colUsed[col] | boxUsed[Box(row, col)]) & ((1u << size) - 1u);
    }

    // False when a clue clashes with another.
    bool Mark(int row, int col, int value, bool on)
    {
        const unsigned bit = 1u << value;
        if (on && (Free(row, col) & bit) == 0) {
            return false;
        }
        // XOR both sets and clears, so taking a value off is right only if it was marked before. A
        // refused mark has changed nothing.
        rowUsed[row] ^= bit;
        colUsed[col] ^= bit;
        boxUsed[Box(row, col)] ^= bit;
        return true;
    }

    void Run()
    {
        int bestRow = -1;
        int bestCol = -1;
        int bestCount = size + 1;
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                if (grid[r][c] != -1) {
                    continue;
                }
                int count = 0;
                // Each pass clears the lowest set bit: 1010 becomes 1000, then 0, for a count of
                // 2.
                for (unsigned free = Free(r, c); free != 0; free &= free - 1) {
                    ++count;
                }
                if (count < bestCount) {
                    bestCount = count;
                    bestRow = r;
                    bestCol = c;
                }
            }
        }
        if (bestRow == -1) {
            if (found++ == 0) {
                first = grid;
            }
            return;
        }
        const unsigned free = Free(bestRow, bestCol);
        // A cell with no free value tries nothing and so backtracks. The mask stays valid across
        // passes because each one undoes its own mark.
        for (int v = 0; v < size && found < limit; ++v) {
            if ((free & (1u << v)) == 0) {
                continue;
            }
            Mark(bestRow, bestCol, v, true);
            grid[bestRow][bestCol] = v;
            Run();
            grid[bestRow][bestCol] = -1;
            Mark(bestRow, bestCol, v, false);
        }
    }
};

}  // namespace

namespace {

// Runs the search unless the grid is malformed or its clues clash.
bool RunSearch(Search& search, const Grid& grid)
{
    const int size = search.size;
    if (static_cast<int>(grid.size()) != size) {
        return false;
    }
    for (int r = 0; r < size; ++r) {
        if (static_cast<int>(grid[r].size()) != size) {
            return false;
        }
        for (int c = 0; c < size; ++c) {
            const int v = grid[r][c];
            if (v == -1) {
                continue;
            }
            // The range is tested first because Mark shifts by the value.
            if (v < 0 || v >= size || !search.Mark(r, c, v, true)) {
                return false;  // not a value of this board, or clues that clash
            }
        }
    }
    search.Run();
    return true;
}

}  // namespace

int CountSolutions(const Grid& grid, int boxRows, int boxCols, int limit)
{
    Search search(grid, boxRows, boxCols, limit);
    return RunSearch(search, grid) ? search.found : 0;
}

Grid FirstSolution(const Grid& grid, int boxRows, int boxCols)
{
    Search search(grid, boxRows, boxCols, 1);
    // A refused grid needs no check here: first is then still empty.
    RunSearch(search, grid);
    return search.first;
}

bool IsValidSolution(const Grid& grid, int boxRows, int boxCols)
{
    const int size = boxRows * boxCols;
    if (static_cast<int>(grid.size()) != size) {
        return false;
    }
    for (const auto& row : grid) {
        if (static_cast<int>(row.size()) != size) {
            return false;
        }
    }
    for (int i = 0; i < size; ++i) {
        std::vector<bool> inRow(size), inCol(size), inBox(size);
        for (int k = 0; k < size; ++k) {
            // Cell k of box i: with 2x3 boxes, i = 3 and k = 4 give row 3, column 4.
            const int r = i / boxRows * boxRows + k / boxCols;
            const int c = i % boxRows * boxCols + k % boxCols;
            for (const auto& [value, seen] :
                 {std::pair{grid[i][k], &inRow}, std::pair{grid[k][i], &inCol}, std::pair{grid[r][c], &inBox}}) {
                // Size cells in range without a repeat must hold every value; -1 fails the range
                // test, so unfinished grids are invalid.
                if (value < 0 || value >= size || (*seen)[static_cast<std::size_t>(value)]) {
                    return false;
                }
                (*seen)[static_cast<std::size_t>(value)] = true;
            }
        }
    }
    return true;
}

}  // namespace BruteForce
