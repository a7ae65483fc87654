#pragma once

#include <optional>
#include <string>
#include <vector>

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

// defaultJobs: the --jobs value when none is given (the number of cores).
ParsedMakerOptions ParseMakerOptions(const std::vector<std::string>& arguments, int defaultJobs);
