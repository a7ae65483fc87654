/*
 * Both entry points configure a creator worker from the recipe and seed, run it, and let Outcome
 * turn its final state into a Made. Start returns at once and reports through the callback, while
 * MakeNow blocks and returns the result.
 */
#include "services/DevicePuzzleMaker.h"

#include <memory>
#include <utility>

#include "creator/PuzzleTextWriter.h"
#include "creator/SudokuCreatorWorker.h"
#include "services/WorkerBehaviour.h"

namespace services {

using namespace creator;

WorkerBehaviour* DevicePuzzleMaker::Start(const CreatorRecipe& recipe, int seed, Done done, bool inPieces)
{
    auto worker = std::make_shared<SudokuCreatorWorker>();
    recipe.Configure(*worker, seed);
    // The callback holds its own copies of recipe and seed, because the job can end after Start
    // has returned and the caller's recipe is gone.
    return WorkerBehaviour::StartWorker(
        worker,
        [recipe, seed, done = std::move(done)](Worker& finished) {
            if (done) {
                done(Outcome(static_cast<SudokuCreatorWorker&>(finished), recipe, seed));
            }
        },
        inPieces);
}

DevicePuzzleMaker::Made DevicePuzzleMaker::MakeNow(const CreatorRecipe& recipe, int seed)
{
    SudokuCreatorWorker worker;
    recipe.Configure(worker, seed);
    worker.Run();
    return Outcome(worker, recipe, seed);
}

DevicePuzzleMaker::Made DevicePuzzleMaker::Outcome(const SudokuCreatorWorker& worker, const CreatorRecipe& recipe,
                                                   int seed)
{
    Made made;
    made.steps = worker.StepsSpent();
    // Errors are checked before acceptance, so a failed job never yields text. The worker's own
    // error takes precedence over the thread's.
    if (worker.Error() || !worker.ThreadError().empty()) {
        made.problem = worker.Error() ? *worker.Error() : worker.ThreadError();
    } else if (!worker.Accepted() || worker.GetWorkingBoard() == nullptr) {
        made.problem = worker.BudgetSpent() ? "no puzzle within the search budget" : "stopped before a puzzle was made";
    } else {
        const WorkingBoard& board = *worker.GetWorkingBoard();
        made.text = FormatPuzzleText(seed, recipe.boxRows, recipe.boxCols, board.SolvedState().value(),
                                     board.UnSolvedState().value());
        made.ok = true;
    }
    return made;
}

}  // namespace services
