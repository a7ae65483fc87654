/*
 * Turns a puzzle or a finished game into text for other people and passes a puzzle's text to the
 * platform. Everything is computed from the arguments, with no state kept. The share path builds
 * the text first and calls the backend only if there is one.
 */
#include "game/PuzzleSharing.h"

#include "core/Utilities.h"
#include "engine/Backend.h"
#include "puzzle/EnteredPuzzle.h"
#include "puzzle/PuzzleData.h"

namespace game {

std::string PuzzleSharing::PuzzleText(const puzzle::PuzzleData& puzzle, std::string_view siteAddress)
{
    // The orientation counts: boxes of 2 rows by 3 columns pass, 3 by 2 do not.
    const bool nineByNine = puzzle.boxRows() == 3 && puzzle.boxCols() == 3;
    const bool sixBySix = puzzle.boxRows() == 2 && puzzle.boxCols() == 3;
    if (!nineByNine && !sixBySix) {
        return {};
    }
    puzzle::EnteredPuzzle entered = puzzle::EnteredPuzzle::Blank(puzzle.boxRows(), puzzle.boxCols());
    const int size = puzzle.boardSize();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // Only clues are copied. Hints and the player's own entries stay blank, so the
            // receiver gets the puzzle as it started.
            if (puzzle.GetCellType(r, c) == puzzle::CellType::Clue) {
                // Givens are stored one lower than the number shown: a clue of 5 is stored as 4.
                entered.givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    puzzle.GetCorrectNumber(r, c) - 1;
            }
        }
    }
    const std::string text = entered.ToText();
    return text + "\n" + std::string(siteAddress) + std::string(puzzle::EnteredPuzzle::LinkMarker) + text;
}

std::string PuzzleSharing::ResultLine(std::string_view name, float seconds, int hintsUsed)
{
    const std::string hints = hintsUsed == 0   ? std::string("no hints")
                              : hintsUsed == 1 ? std::string("1 hint")
                                               : std::to_string(hintsUsed) + " hints";
    const std::string dot = " \u00b7 ";
    return "Sudoku" + dot + std::string(name) + dot + core::Utilities::FormatTimer(seconds) + dot + hints;
}

int PuzzleSharing::HintsUsed(const puzzle::PuzzleData& puzzle)
{
    // Counted from the cell types on the board, not from a separate tally: three cells of type
    // Hint give 3.
    int hints = 0;
    for (int r = 0; r < puzzle.boardSize(); ++r) {
        for (int c = 0; c < puzzle.boardSize(); ++c) {
            hints += puzzle.GetCellType(r, c) == puzzle::CellType::Hint ? 1 : 0;
        }
    }
    return hints;
}

bool PuzzleSharing::SharePuzzle(const puzzle::PuzzleData& puzzle, engine::Backend& backend)
{
    const std::string text = PuzzleText(puzzle, backend.ShareLinkBase());
    // An empty text short-circuits, so ShareText is not called for a board size without a text
    // form.
    return !text.empty() && backend.ShareText(text);
}

}  // namespace game
