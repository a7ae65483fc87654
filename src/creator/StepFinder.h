#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// The next step a person would take: the simplest technique that makes progress here, tried
// in Technique order (naked single, hidden single, pointing, box-line, naked pair, hidden pair,
// naked triple, hidden triple, naked quad, hidden quad, X-Wing, Swordfish, Jellyfish, XY-Wing,
// XYZ-Wing, W-Wing, Skyscraper, 2-String Kite, Turbot Fish, X-chain, simple colouring,
// XY-chain). No guessing and no reasoning from uniqueness, so every
// step follows from the position alone.
//
// Contract, for the game's "explain the next step" as for the rater:
//  - in: a position, built with CandidateGrid from the givens plus the player's placed numbers
//    (as stored values). Its candidates are what the numbers allow, unless the caller has
//    applied earlier steps' eliminations to it (CandidateGrid::Apply): an elimination is not
//    remembered otherwise, so asking again on the same numbers gives the same step;
//  - out: the step, or none when the position is solved, has an empty cell without candidates,
//    or needs more than these techniques. A single has exactly one placement and no
//    eliminations; every other step has eliminations only, at least one;
//  - every step is sound for the position given: if the placed numbers agree with the
//    solution, no step places a wrong number or removes the solution's digit. Wrong placed
//    numbers give steps that follow from them (and can end in an empty cell without
//    candidates); the caller decides what to show then.
//  - deterministic: the same position gives the same step.
// DescribeStep (StepDescription.h) words a step for the player.
namespace StepFinder {

std::optional<LogicStep> FindNextStep(const CandidateGrid& grid);
// FindNextStep for a position where no single is left: the techniques after the singles.
std::optional<LogicStep> FindNextStepBeyondSingles(const CandidateGrid& grid);
// The first step of one technique, or none.
std::optional<LogicStep> FindStep(const CandidateGrid& grid, Technique technique);

}  // namespace StepFinder

}  // namespace creator
