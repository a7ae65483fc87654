/*
 * Times puzzle creation in two ways: whole worker runs under several settings, and the solver's
 * search alone on puzzles made beforehand. For the first, MakeWorker turns a Settings constant
 * into a configured worker, and MakePuzzles builds and runs one per iteration. UniquenessSearch
 * uses such workers only as preparation, copying their unsolved grids into boards of its own and
 * timing BoardSolver on those. Seeds count up from 1 in both.
 */
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "core/SeededRandom.h"
#include "creator/BoardSolver.h"
#include "creator/CreatorRun.h"
#include "creator/SudokuCreatorWorker.h"

using namespace core;
using namespace creator;

namespace {

struct Settings {
    int boxRows;
    int boxCols;
    int clues;
    bool force;
    std::vector<Strategy> rejected;
    std::vector<Strategy> required;
    float timeout = 0.0f;
};

// Sets one flag per listed strategy at the index of its enum value; duplicates change nothing and
// an empty list gives all false. The index is unchecked, so enumerators must stay below
// StrategyCount.
std::vector<bool> Flags(const std::vector<Strategy>& strategies)
{
    std::vector<bool> flags(StrategyCount, false);
    for (const Strategy strategy : strategies) {
        flags[static_cast<std::size_t>(strategy)] = true;
    }
    return flags;
}

using S = Strategy;
const std::vector<Strategy> BeyondSingles = {S::NakedPair,    S::NakedTriple,      S::HiddenPair,
                                             S::HiddenTriple, S::NakedQuad,        S::HiddenQuad,
                                             S::PointingPair, S::BoxLineReduction, S::RandomPlacement};

// The settings of scripts/make-puzzles.sh, then minimal puzzles with nothing asked.
const Settings Easy{3, 3, 38, true, BeyondSingles, {}};
const Settings Medium{3, 3, 31, true, {S::RandomPlacement}, {S::NakedPair, S::PointingPair, S::BoxLineReduction}};
const Settings Hard{3,
                    3,
                    26,
                    true,
                    {S::RandomPlacement},
                    {S::NakedTriple, S::NakedQuad, S::HiddenPair, S::HiddenTriple, S::HiddenQuad}};
// The reverse of the forced settings above: RandomPlacement is required here, where those reject
// it, and the clue count is not forced.
const Settings Expert{3, 3, 0, false, {}, {S::RandomPlacement}};
const Settings SixBySix{2, 3, 12, true, {S::RandomPlacement}, {}};
const Settings Minimal{3, 3, 0, false, {}, {}};
const Settings FullGrid{3, 3, 81, false, {}, {}};
const Settings Sixteen150{4, 4, 150, false, {}, {}, 0.05f};

std::unique_ptr<SudokuCreatorWorker> MakeWorker(const Settings& settings, int seed)
{
    auto worker = std::make_unique<SudokuCreatorWorker>();
    worker->SetBoxRows(settings.boxRows);
    worker->SetBoxCols(settings.boxCols);
    worker->SetDesiredNumClues(settings.clues);
    worker->SetForceNumClues(settings.force);
    worker->SetRejectedStrategies(Flags(settings.rejected));
    worker->SetRequiredStrategies(Flags(settings.required));
    worker->SetRestartTimeout(settings.timeout);
    worker->SetSeed(seed);
    return worker;
}

// One accepted puzzle per iteration, each with the next seed; attempts per puzzle as a counter.
void MakePuzzles(benchmark::State& state, const Settings& settings)
{
    // Google Benchmark may call this function several times with growing iteration counts.
    // Starting again at 1 makes a longer run repeat the shorter run's seeds before adding new
    // ones.
    int seed = 1;
    int64_t attempts = 0;
    for (auto _ : state) {
        auto worker = MakeWorker(settings, seed++);
        worker->Run();
        attempts += worker->Stats().attempts;
        benchmark::DoNotOptimize(worker->GetWorkingBoard());
    }
    state.SetItemsProcessed(state.iterations());
    // Divided here rather than by a counter flag: 120 attempts over 40 iterations show as 3. The
    // casts keep the fraction that integer division would drop.
    state.counters["attempts/puzzle"] =
        benchmark::Counter(static_cast<double>(attempts) / static_cast<double>(state.iterations()));
}

BENCHMARK_CAPTURE(MakePuzzles, easy, Easy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakePuzzles, medium, Medium)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakePuzzles, hard, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakePuzzles, expert, Expert)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakePuzzles, six_by_six, SixBySix)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakePuzzles, minimal_nothing_asked, Minimal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakePuzzles, full_grid_fill_only, FullGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakePuzzles, sixteen_150_clues, Sixteen150)->Unit(benchmark::kMillisecond);

// Gives the solver its random numbers and never reports a stop or a timeout, so no search is cut
// short by them.
class DrawOnly final : public CreatorRun {
public:
    int Draw(int min, int max) override { return random.Draw(min, max); }
    bool StopRequested() const override { return false; }
    bool TimedOut() const override { return false; }

private:
    SeededRandom random{1};
};

// The uniqueness test of a whole minimal puzzle (the costliest search RemoveNumbers makes),
// on 64 different puzzles in turn.
void UniquenessSearch(benchmark::State& state)
{
    std::vector<std::unique_ptr<WorkingBoard>> puzzles;
    for (int seed = 1; seed <= 64; ++seed) {
        auto worker = MakeWorker(Minimal, seed);
        worker->Run();
        auto board = std::make_unique<WorkingBoard>();
        board->Init(3, 3);
        const NumberGrid& unsolved = worker->GetWorkingBoard()->UnSolvedState().value();
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                // -1 marks a blank; only clues are copied, so the board starts without the
                // worker's solution.
                if (unsolved[r][c] != -1) {
                    board->SetNumber(r, c, unsolved[r][c]);
                }
            }
        }
        puzzles.push_back(std::move(board));
    }
    DrawOnly run;
    std::size_t next = 0;
    for (auto _ : state) {
        // The index wraps, so the 65th iteration takes the first puzzle again. Building the solver
        // is part of the measured time.
        BoardSolver solver(*puzzles[next++ % puzzles.size()], run);
        benchmark::DoNotOptimize(solver.SolveBoard(false, true));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(UniquenessSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
