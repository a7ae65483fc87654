#pragma once

#include <string>
#include <string_view>

namespace engine {
class Backend;
}

namespace puzzle {
class PuzzleData;
}

namespace game {

// What a player passes on to others: a puzzle, as its text and a link that opens it, and a
// finished puzzle's result, as one line.
namespace PuzzleSharing {

// The givens as the text a player pastes (see EnteredPuzzle; the numbers the board shows),
// then on the next line `siteAddress`, "#p=" and the text again (a link that opens it). "" for a board that
// is neither 9×9 with 3×3 boxes nor 6×6 with 2×3 ones.
std::string PuzzleText(const puzzle::PuzzleData& puzzle, std::string_view siteAddress);
// "Sudoku · Daily 3 Jan 2027 · Hard · 12:34 · no hints": the puzzle's name as the completion
// popup heads it, the time, and the hints it took ("no hints", "1 hint", "3 hints").
std::string ResultLine(std::string_view name, float seconds, int hintsUsed);
// Cells the player had filled by a hint.
int HintsUsed(const puzzle::PuzzleData& puzzle);

// Hands the puzzle's text and link to the platform's share sheet or clipboard. False for a
// board that has no text form, or when the platform took nothing.
bool SharePuzzle(const puzzle::PuzzleData& puzzle, engine::Backend& backend);

}  // namespace PuzzleSharing

}  // namespace game
