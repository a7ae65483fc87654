#pragma once

#include "core/Result.h"
#include "creator/DifficultyRating.h"
#include "puzzle/EnteredPuzzle.h"
#include "puzzle/IntGrid.h"

namespace creator {

// What the game needs to know of a puzzle a player brings before it is played: that its
// givens do not clash, that it has exactly one solution (which one), and how hard it is.
// A refusal is one sentence for the player:
//   "Two 5s in row 2"                            (EnteredPuzzle::Clash)
//   "This puzzle has no solution."
//   "This puzzle has more than one solution."
//   "This puzzle could not be checked."          (the search's step budget ran out)
//
// The search is the creator's own (BoardSolver) with no random draws and a step budget, so
// the same text always gets the same answer and no text can hold the game up for long.
struct EnteredPuzzleCheck {
    puzzle::IntGrid solution;  // stored values, [row][col]
    DifficultyRating rating;

    // Far more search levels than any real puzzle takes (a 17-clue one takes thousands).
    static constexpr long StepBudget = 2'000'000;

    static core::Result<EnteredPuzzleCheck> Run(const puzzle::EnteredPuzzle& puzzle);
};

}  // namespace creator
