#pragma once

#include <cstddef>
#include <string_view>

#include "core/Result.h"
#include "puzzle/IntGrid.h"

namespace puzzle {

// A parsed puzzle text: "seed,boxRows,boxCols," then boardSize * boardSize cell fields row
// by row. A cell field is the cell's stored solution value; a leading t marks a given.
//
//   fields:  every comma separates (no quoting); fields after the last cell are ignored
//   integer: optional white space, optional sign, decimal digits, optional white space
//   given:   't' as the field's very first character, then an integer
//
// Beyond the grammar, the parser refuses what would break the board later: box sides outside
// 1..5 and negative stored values (which map to no board number). Values of boardSize or
// more are allowed and map like their remainder.
struct PuzzleText {
    int seed = 0;
    int boxRows = 0;
    int boxCols = 0;
    IntGrid defaultState;  // stored value for givens, -1 elsewhere
    IntGrid solvedState;   // stored value of every cell

    // Far above the largest board's text (25 x 25 cells): a longer text is refused unread,
    // as damage, before it costs memory.
    static constexpr std::size_t MaxTextBytes = 1024 * 1024;

    int BoardSize() const { return boxRows * boxCols; }

    // The error names the field (index, and row and column for cells) and what is wrong.
    static core::Result<PuzzleText> Parse(std::string_view text);
    // Whether Parse would accept the text, found without building the grids (a loader checks
    // hundreds of texts at start-up).
    static bool IsWellFormed(std::string_view text);
};

}  // namespace puzzle
