#pragma once

#include <optional>
#include <string>
#include <vector>

#include "creator/CreatorRecipe.h"
#include "creator/RatingRange.h"

// What one sudoku-maker run is asked to make.
struct MakerOptions {
    int boxRows = 0;
    int boxCols = 0;
    int clues = 0;
    bool forceClues = false;
    // Indexed by Strategy, StrategyCount entries each.
    std::vector<bool> required;
    std::vector<bool> rejected;
    int seed = 1;
    int count = 1;
    int jobs = 1;
    float timeout = 0.0f;
    std::string outDir;  // empty: one line per puzzle on stdout
    bool report = false;
    // Puzzles the difficulty rater puts outside this range are made again.
    creator::RatingRange kept;
    // Search steps each puzzle may take (SudokuCreatorWorker::StepBudget); 0: no limit.
    long long budget = DefaultBudget;

    static constexpr long long DefaultBudget = creator::CreatorRecipe::DefaultBudget;

    int BoardSize() const { return boxRows * boxCols; }
};

// The outcome of reading the command line: options to run with, or an exit code with the text
// to print (help on stdout for --help, a message on stderr for bad input, exit code 2).
struct ParsedMakerOptions {
    std::optional<MakerOptions> options;
    int exitCode = 0;
    std::string out;
    std::string err;
};

// cores: the --jobs value when none is given, and its ceiling (more is capped, with a note on
// err).
ParsedMakerOptions ParseMakerOptions(const std::vector<std::string>& arguments, int cores);
