// A plain backtracking Sudoku solver for the test's boards (rows of numbers, 0 = empty),
// boxes boxRows x boxCols. Returns the solved rows, or null when there is no solution.
'use strict';

function solve(board, boxRows, boxCols) {
  const size = board.length;
  const grid = board.map((row) => row.slice());
  const fits = (r, c, n) => {
    for (let i = 0; i < size; ++i) {
      if (grid[r][i] === n || grid[i][c] === n) return false;
    }
    const r0 = r - (r % boxRows);
    const c0 = c - (c % boxCols);
    for (let i = 0; i < boxRows; ++i) {
      for (let j = 0; j < boxCols; ++j) {
        if (grid[r0 + i][c0 + j] === n) return false;
      }
    }
    return true;
  };
  const fill = (k) => {
    if (k === size * size) return true;
    const r = Math.floor(k / size);
    const c = k % size;
    if (grid[r][c] !== 0) return fill(k + 1);
    for (let n = 1; n <= size; ++n) {
      if (fits(r, c, n)) {
        grid[r][c] = n;
        if (fill(k + 1)) return true;
      }
    }
    grid[r][c] = 0;
    return false;
  };
  return fill(0) ? grid : null;
}

module.exports = {solve};
