#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "puzzle/IntGrid.h"

namespace puzzle {

// A puzzle a player brings: typed in, pasted, passed on the command line or in a link. Only
// its givens; whether it has one solution is the creator's question (EnteredPuzzleCheck).
//
// Text form: 81 characters for a 9 x 9 board (3 x 3 boxes) or 36 for a 6 x 6 one (boxes of
// 2 rows by 3 columns), row by row; a digit 1 ... size is a given, 0, '.' or '-' an empty
// cell; spaces, tabs and line breaks are ignored anywhere. A text holding "#p=" (a link to
// the puzzle, or a shared puzzle with its link) is read from after its last "#p=". Every
// refusal is a sentence meant for the player.
struct EnteredPuzzle {
    int boxRows = 3;
    int boxCols = 3;
    // [row][col]: the given's stored value (its digit - 1), -1 for an empty cell.
    IntGrid givens;

    // Far above any real paste (81 digits with spaces and line breaks): a longer text is
    // refused before it is looked at.
    static constexpr std::size_t MaxTextBytes = 4096;
    // What starts a puzzle in a link's fragment.
    static constexpr std::string_view LinkMarker = "#p=";

    int BoardSize() const { return boxRows * boxCols; }
    int GivenCount() const;

    static core::Result<EnteredPuzzle> Parse(std::string_view text);
    // An empty board of the shape (3 x 3 or 2 x 3 boxes).
    static EnteredPuzzle Blank(int boxRows, int boxCols);

    // The text form, digits and 0 for an empty cell (0 rather than '.', which chat programs
    // strip from the end of a link).
    std::string ToText() const;
    // The first number that appears twice in a row, column or box, said as "Two 5s in row 2"
    // (rows, columns and boxes count from 1); none when the givens do not clash.
    std::optional<std::string> Clash() const;
    // The game's puzzle text (see PuzzleText) of these givens with their solution (stored
    // values, [row][col]).
    std::string PuzzleTextWith(const IntGrid& solution) const;
};

}  // namespace puzzle
