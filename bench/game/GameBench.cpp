// The whole game on the SDL backend, offscreen at 1080 x 1920, as the binary builds it:
//
//   NewPuzzleToGameScreen   a tap on a difficulty button until the first frame that shows
//                           the game screen: the tap's frame (new puzzle, board set up,
//                           screen switch) and its drawing
//   IdleGameScreenFrame     a frame of the game screen with nothing happening (the clock
//                           label changes once a second, so about one frame in 60 draws)
//
// Counters: "redraws" is frames drawn per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlBackend.h"
#include "game/GameManager.h"
#include "scene/GameScene.h"
#include "scene/SceneFile.h"
#include "ui/ScreenManager.h"

using namespace core;
using namespace ui;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class NullSink final : public ILogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

// One backend and game for every benchmark (SDL allows one video session per process).
struct Fixture {
    Fixture()
    {
        Log::SetSink(&quiet);
        dataFolder = std::filesystem::temp_directory_path() / "sudoku-bench-game";
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        engine::sdl::SdlBackendSettings settings;
        settings.headless = true;
        settings.width = 1080;
        settings.height = 1920;
        settings.dataDir = dataFolder;
        backend = std::make_unique<engine::sdl::SdlBackend>(settings);
        scene = std::make_unique<engine::Scene>(*backend);
        Result<scene::SceneFileData> data = scene::LoadSceneFile(SUDOKU_DATA_DIR);
        if (!data)
            throw std::runtime_error(data.Error());
        scene::BuildGameScene(*scene, data.Value());
        Settle();
    }

    void Frame(float dt = kFrame)
    {
        scene->Tick(dt);
        scene->Draw();
    }
    void Settle()
    {
        for (int i = 0; i < 60; ++i) Frame();
    }
    void Tap(const std::string& path)
    {
        const engine::Vec2 centre = scene->Find(path)->Transform().WindowRect().Center();
        scene->PushEvent(engine::Event::PointerDown(centre));
        scene->PushEvent(engine::Event::PointerUp(centre));
    }

    NullSink quiet;
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::unique_ptr<engine::Scene> scene;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void NewPuzzleToGameScreen(benchmark::State& state)
{
    Fixture& f = Shared();
    const char* ids[] = {"easy", "medium", "hard", "expert", "6x6"};
    const std::string path = "Canvas/screens/main/group_" + std::string(ids[state.range(0)]);
    for (auto _ : state) {
        state.PauseTiming();
        if (ScreenManager::Instance()->CurrentScreenId() != "main") {
            ScreenManager::Instance()->Back();
            f.Settle();
        }
        f.Tap(path);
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

}  // namespace

BENCHMARK_MAIN();
