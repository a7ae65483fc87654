#pragma once

#include <vector>

#include "creator/CandidateGrid.h"
#include "creator/DifficultyRating.h"

namespace creator {

// Rates a puzzle by solving it the way a person would: step after step, always the simplest
// technique that makes progress (StepFinder), until the board is full or no technique helps.
// Separate from the creator's grader: it knows more techniques and never guesses.
//
// Deterministic: the same puzzle always gets the same rating. Every step makes progress (a
// placement or at least one elimination), so a rating ends after at most cells x (size + 1)
// steps.
namespace DifficultyRater {

// puzzle: size rows of size values, -1 for an empty cell, else the given's stored value; the
// box shape must match (the caller checks).
DifficultyRating Rate(int boxRows, int boxCols, const std::vector<std::vector<int>>& puzzle);
// Rates from a position; the grid ends where the rating stopped (solved, or stuck).
DifficultyRating Rate(CandidateGrid& grid);

}  // namespace DifficultyRater

}  // namespace creator
