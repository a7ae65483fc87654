#pragma once

#include <functional>
#include <string>

#include "creator/CreatorRecipe.h"

namespace creator {
class SudokuCreatorWorker;
}

namespace services {

class WorkerBehaviour;

// Makes one puzzle in the game by a recipe and a seed: the creator on a worker thread, or,
// where there are no threads (the browser), in pieces between frames (WorkerBehaviour). The
// puzzle is the one sudoku-maker makes from the same options and seed.
class DevicePuzzleMaker {
public:
    struct Made {
        bool ok = false;
        std::string text;     // the puzzle text when ok
        std::string problem;  // why not, otherwise
        long long steps = 0;  // search steps it took
    };
    using Done = std::function<void(const Made& made)>;

    // Starts the job in the current scene; done runs on the main thread once it has ended.
    // nullptr (logged) without a scene.
    static WorkerBehaviour* Start(const creator::CreatorRecipe& recipe, int seed, Done done, bool inPieces = false);
    // The same job on the calling thread, to its end.
    static Made MakeNow(const creator::CreatorRecipe& recipe, int seed);

private:
    static Made Outcome(const creator::SudokuCreatorWorker& worker, const creator::CreatorRecipe& recipe, int seed);
};

}  // namespace services
