#pragma once

namespace puzzle {

// What a cell shows, computed from the puzzle on demand (never stored). Views pick colours
// and behaviour from it.
enum class CellType {
    Clue = 0,       // a given
    Blank = 1,      // no number (it may hold notes)
    Placed = 2,     // the player placed the correct number
    Hint = 3,       // a hint placed the number
    Incorrect = 4,  // the player placed a number that differs from the solution
};

}  // namespace puzzle
