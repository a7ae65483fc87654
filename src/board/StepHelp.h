#pragma once

#include <optional>
#include <string>
#include <vector>

#include "creator/Technique.h"
#include "puzzle/CellCoord.h"
#include "puzzle/StepChanges.h"

namespace puzzle {
class PuzzleData;
}

namespace board {

// What "explain the next step" tells the player about a position: a wrong number first, or
// else the simplest logical step the difficulty rater finds, with the cells to point at.
struct StepHelp {
    enum class Kind {
        // A placed number differs from the solution: `targets` is that cell. When a short
        // chain of forced numbers shows why, `chain` lists its cells in order and
        // `houseCells` the cells of its contradiction.
        WrongNumber,
        // A blank cell's notes have lost its number: `targets` is that cell.
        LostNote,
        // A step: its technique, the cells of its pattern, the cells of the houses it reasons
        // in, and the cells it changes (its placement, or the cells losing candidates).
        Step,
        // No technique the rater knows helps here.
        NoStep,
    };

    Kind kind = Kind::NoStep;
    std::optional<creator::Technique> technique;
    std::string sentence;
    std::vector<puzzle::CellCoord> pattern;
    std::vector<puzzle::CellCoord> houseCells;
    std::vector<puzzle::CellCoord> targets;
    // Cells in the order a chain goes through them (shown numbered from 1).
    std::vector<puzzle::CellCoord> chain;

    // A step is explained in stages. The first look: `whereSentence` (the technique and one
    // house) and that house's cells, nothing more.
    std::string whereSentence;
    std::vector<puzzle::CellCoord> lookCells;
    // Pattern cells in a colouring's second colour (the rest of the pattern has the first).
    std::vector<puzzle::CellCoord> patternAlt;
    // What the last stage writes for the player.
    puzzle::StepChanges changes;
};

// The help for the puzzle as the player has it, or none when it is complete. The first wrong
// number (row by row) comes first, whether or not mistakes are shown, with the reason it
// cannot stand when a short one exists; then the first cell whose notes lost its number,
// since no step built on those notes could be followed. Otherwise the position
// is the givens and the right numbers, with each blank cell's candidates narrowed to the
// player's notes where those notes keep the cell's solution (notes that lost it are
// ignored, so every step stays sound); so an elimination the player has made in the notes
// is not explained again.
std::optional<StepHelp> FindStepHelp(const puzzle::PuzzleData& puzzle);

}  // namespace board
