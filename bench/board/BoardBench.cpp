#include <benchmark/benchmark.h>

#include <vector>

#include "BoardScene.h"
#include "board/PuzzleBoard.h"
#include "core/CapturingLogSink.h"
#include "game/GameManager.h"

using namespace core;
using namespace puzzle;

namespace {

using boardtest::BoardScene;

// A 9×9 fixture with 45 blanks (every cell where (row + 2 col) mod 9 < 5), like a medium
// puzzle.
std::string MediumPuzzle()
{
    std::vector<CellCoord> blanks;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            if ((row + 2 * col) % 9 < 5) {
                blanks.push_back({row, col});
            }
        }
    }
    return boardtest::PuzzleText(3, 3, blanks);
}

boardtest::SceneOptions Options()
{
    boardtest::SceneOptions options;
    options.groups.push_back({"medium", "Medium", {MediumPuzzle()}});
    return options;
}

// The logs of a missing sound clip or a warning must not end up in the timing.
struct Quiet {
    CapturingLogSink sink;
};

// PlayNewGame on a grown pool: the puzzle text parsed, the board set up (81 cells, notes,
// 9 buttons, selection, check), the game screen asked for.
void BM_NewPuzzle(benchmark::State& state)
{
    Quiet quiet;
    BoardScene scene(Options());
    scene.game->PlayNewGame(0);
    for (auto _ : state) {
        scene.game->PlayNewGame(0);
        benchmark::DoNotOptimize(scene.board->ActivePuzzleData());
    }
}
BENCHMARK(BM_NewPuzzle)->Unit(benchmark::kMicrosecond);

// A tap on another cell: the whole board repainted and rescanned for the highlight.
void BM_SelectCell(benchmark::State& state)
{
    Quiet quiet;
    BoardScene scene(Options());
    scene.game->PlayNewGame(0);
    int i = 0;
    for (auto _ : state) {
        scene.board->OnCellClicked(0, CellCoord{i % 9, (i * 4) % 9});
        ++i;
    }
}
BENCHMARK(BM_SelectCell)->Unit(benchmark::kMicrosecond);

// Placing a number (notes cleared in row, column and box, completion check) and undoing it.
void BM_PlaceAndUndo(benchmark::State& state)
{
    Quiet quiet;
    BoardScene scene(Options());
    scene.game->PlayNewGame(0);
    scene.board->OnCellClicked(0, CellCoord{0, 0});
    PuzzleData& puzzle = *scene.board->ActivePuzzleData();
    const int number = puzzle.GetCorrectNumber(0, 0);
    for (auto _ : state) {
        scene.board->SetNumber(number);
        scene.board->Undo();
    }
}
BENCHMARK(BM_PlaceAndUndo)->Unit(benchmark::kMicrosecond);

// A game setting switched: the board rebuilt from the model.
void BM_SettingRebuild(benchmark::State& state)
{
    Quiet quiet;
    BoardScene scene(Options());
    scene.game->PlayNewGame(0);
    bool on = false;
    for (auto _ : state) {
        scene.game->SetGameSetting("notes", on);
        on = !on;
    }
}
BENCHMARK(BM_SettingRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
