#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "creator/RatingRange.h"

namespace creator {

class SudokuCreatorWorker;

// What the creator is asked to make, written as sudoku-maker's options, e.g.
// "--box 3x3 --clues 30 --reject random --tier 2 --seed 2001": the recipe of a shipped set,
// by which the game makes more puzzles of the same kind. With a seed, a recipe gives the same
// puzzle on every machine and build (no time limit; the search budget counts steps).
//
// Read: --box RxC, --clues N, --force-clues, --require LIST, --reject LIST, --tier N[-M],
// --min-score N, --max-score N, --seed N (the set's first seed), --budget STEPS; tokens are
// separated by white space. Anything else is refused, naming it.
struct CreatorRecipe {
    int boxRows = 3;
    int boxCols = 3;
    int clues = 0;
    bool forceClues = false;
    std::vector<bool> required;  // indexed by Strategy
    std::vector<bool> rejected;
    RatingRange kept;
    int seed = 1;
    long long budget = DefaultBudget;

    // Ten times what the slowest shipped recipe (tier 3, about one attempt in a hundred
    // rated there) took for its hardest puzzle of a hundred; a request that cannot be met
    // spends it in seconds.
    static constexpr long long DefaultBudget = 20'000'000;

    static core::Result<CreatorRecipe> Parse(std::string_view options);
    // One line of a recipes file ("GROUP_ID OPTIONS", as make-puzzles.sh --recipes prints):
    // the group and the options after it; none for a blank line.
    struct Line {
        std::string groupId;
        std::string options;
    };
    static std::optional<Line> SplitLine(const std::string& line);
    // Sets the worker to make this recipe's puzzle of the given seed (1 or more).
    void Configure(SudokuCreatorWorker& worker, int puzzleSeed) const;
};

}  // namespace creator
