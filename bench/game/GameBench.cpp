// The whole game on the SDL backend, offscreen at 1080 x 1920, as the binary builds it:
//
//   NewPuzzleToGameScreen   a tap that starts a new puzzle (the new-game question's button,
//                           a puzzle being in progress) until the first frame that shows
//                           the game screen: the tap's frame (new puzzle, board set up,
//                           screen switch) and its drawing
//   IdleGameScreenFrame     a frame of the game screen with nothing happening (the clock
//                           label changes once a second, so about one frame in 60 draws)
//   AccessibleTreeOfGameScreen   the accessible tree of the 9x9 game screen as JSON, which the
//                           browser build makes after every frame it steps (to mirror it into
//                           the page when it changed)
//
// Counters: "redraws" is frames drawn per iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/AccessibilityTree.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlBackend.h"
#include "game/GameManager.h"
#include "support/GameSession.h"
#include "ui/ScreenManager.h"

using namespace core;
using namespace ui;

namespace {

// One backend and game for every benchmark.
struct Fixture : bench::GameSession {
    Fixture() : GameSession(1080, 1920, "sudoku-bench-game") {}
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

// Every timed tap then meets the same question, whatever ran before.
void EnsurePuzzleInProgress(Fixture& f)
{
    if (ScreenManager::Instance()->CurrentScreenId() == "main" &&
        game::GameManager::Instance()->ActivePuzzleData() == nullptr) {
        f.Tap("Canvas/screens/main/group_easy");
        f.Settle();
    }
}

void NewPuzzleToGameScreen(benchmark::State& state)
{
    Fixture& f = Shared();
    const char* ids[] = {"easy", "medium", "hard", "expert", "6x6"};
    const std::string path = "Canvas/screens/main/group_" + std::string(ids[state.range(0)]);
    EnsurePuzzleInProgress(f);
    for (auto _ : state) {
        state.PauseTiming();
        if (ScreenManager::Instance()->CurrentScreenId() != "main") {
            ScreenManager::Instance()->Back();
            f.Settle();
        }
        // With a puzzle in progress a difficulty asks first; the timed tap is the question's
        // "New game", which starts the puzzle as the difficulty itself would.
        f.Tap(path);
        f.Settle();
        f.Tap("Canvas/popups/new_game/panel/new_game_button");
        state.ResumeTiming();
        f.Frame();
        state.PauseTiming();
        if (ScreenManager::Instance()->CurrentScreenId() != "game")
            state.SkipWithError("the game screen did not come up");
        state.ResumeTiming();
    }
}
BENCHMARK(NewPuzzleToGameScreen)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void IdleGameScreenFrame(benchmark::State& state)
{
    Fixture& f = Shared();
    if (ScreenManager::Instance()->CurrentScreenId() != "game") {
        f.Tap("Canvas/screens/main/group_easy");
    }
    f.Settle();
    const std::uint64_t draws = f.scene->DrawCount();
    for (auto _ : state) f.Frame();
    state.counters["redraws"] =
        static_cast<double>(f.scene->DrawCount() - draws) / static_cast<double>(state.iterations());
}
BENCHMARK(IdleGameScreenFrame)->Unit(benchmark::kMicrosecond);

void AccessibleTreeOfGameScreen(benchmark::State& state)
{
    Fixture& f = Shared();
    if (ScreenManager::Instance()->CurrentScreenId() != "game") {
        f.Tap("Canvas/screens/main/group_easy");
    }
    f.Settle();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string tree = engine::AccessibilityTree::Json(*f.scene);
        bytes = tree.size();
        benchmark::DoNotOptimize(tree.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(AccessibleTreeOfGameScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
