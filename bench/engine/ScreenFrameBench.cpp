// Frames of the whole game on the SDL backend (offscreen, software painter), at the window
// size given with --size WxH (default 1080x1920; other options go to Google Benchmark):
//
//   FullRepaint/WxH  the game screen painted whole every frame: the clear colour alternates,
//                    so no frame can be skipped or painted in part
//   Swipe/WxH        the frames of the swipe from the main screen to the game screen (a tap
//                    on Continue, or on Easy before any puzzle); one iteration is the whole
//                    swipe
//   PopupZoom/WxH    the frames of the game settings popup zooming in over the game screen
//
// FullRepaint's counters are RepaintTiming's (pixels, memset_ms, repaint_over_memset). The
// animations' counters: "frames" per animation, "fNN_ms" the median time of frame NN (a tick
// and its drawing), "fNN_px" the pixels that frame painted, "max_ms" the slowest frame's
// median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "RepaintTiming.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlBackend.h"
#include "support/GameSession.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace core;
using namespace ui;

namespace {

// Longer than any of the game's screen or popup animations at 60 frames a second.
constexpr int kMaxAnimationFrames = 60;
constexpr int kAnimationIterations = 9;

int width = 1080;
int height = 1920;

// One backend and game for every benchmark.
struct Fixture : bench::GameSession {
    Fixture() : GameSession(width, height, "sudoku-bench-screens") {}

    // The main screen's way to the game screen: Continue once a puzzle is in progress (a new
    // game would first ask whether to give that one up).
    void TapToGameScreen()
    {
        const engine::SceneObject* resume = scene->Find("Canvas/screens/main/continue");
        Tap(resume != nullptr && resume->ActiveInHierarchy() ? "Canvas/screens/main/continue"
                                                             : "Canvas/screens/main/group_easy");
    }
    void ShowGameScreen()
    {
        PopupManager::Instance()->CloseActivePopup();
        Settle();
        if (ScreenManager::Instance()->CurrentScreenId() != "game") {
            if (ScreenManager::Instance()->CurrentScreenId() != "main") {
                ScreenManager::Instance()->Back();
                Settle();
            }
            TapToGameScreen();
        }
        Settle();
    }
    long long PixelsPainted() const { return engine::sdl::Area(backend->LastRepainted()); }
    long long WholeWindow() const { return static_cast<long long>(width) * height; }
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

// One frame of the scene in that clear colour. Its own function so that callgrind can count
// the instructions of exactly these frames (callgrind_repaint.sh).
[[gnu::noinline]] long long PaintWholeFrame(Fixture& f, engine::Color clear)
{
    f.scene->SetClearColor(clear);
    f.scene->Draw();
    return f.PixelsPainted();
}

void FullRepaint(benchmark::State& state)
{
    Fixture& f = Shared();
    f.ShowGameScreen();
    const engine::Color base = f.scene->ClearColor();
    const engine::Color other{1.0f - base.r, 1.0f - base.g, 1.0f - base.b, 1.0f};
    bool flip = false;
    bench::TimeRepaints(state, width, height, [&] {
        flip = !flip;
        return PaintWholeFrame(f, flip ? other : base);
    });
    f.scene->SetClearColor(base);
}

// Frames from the one `start` begins in (the tap's frame) until the first after the
// animation that no longer repaints the whole window; each frame's time and pixels go into the counters as medians over iterations.
template <typename Prepare, typename Start>
void TimeAnimation(benchmark::State& state, Prepare&& prepare, Start&& start)
{
    Fixture& f = Shared();
    std::vector<std::vector<double>> seconds(kMaxAnimationFrames);
    std::vector<std::vector<double>> pixels(kMaxAnimationFrames);
    std::vector<double> frameCounts;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(f);
        start(f);
        state.ResumeTiming();
        int frame = 0;
        bool moving = false;
        bool over = false;
        double total = 0.0;
        while (!over && frame < kMaxAnimationFrames) {
            const double s = bench::SecondsOf([&] { f.Frame(); });
            const long long painted = f.PixelsPainted();
            seconds[static_cast<std::size_t>(frame)].push_back(s);
            pixels[static_cast<std::size_t>(frame)].push_back(static_cast<double>(painted));
            total += s;
            ++frame;
            const bool whole = painted == f.WholeWindow();
            over = moving && !whole;
            moving = moving || whole;
        }
        state.SetIterationTime(total);
        frameCounts.push_back(frame);
    }
    double slowest = 0.0;
    for (std::size_t i = 0; i < seconds.size() && !seconds[i].empty(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02zu", i);
        const double ms = bench::MedianOf(seconds[i]) * 1000.0;
        state.counters[std::string(name) + "_ms"] = ms;
        state.counters[std::string(name) + "_px"] = bench::MedianOf(pixels[i]);
        slowest = std::max(slowest, ms);
    }
    state.counters["frames"] = bench::MedianOf(frameCounts);
    state.counters["max_ms"] = slowest;
}

void Swipe(benchmark::State& state)
{
    TimeAnimation(
        state,
        [](Fixture& f) {
            f.ShowGameScreen();
            ScreenManager::Instance()->Back();
            f.Settle();
        },
        [](Fixture& f) { f.TapToGameScreen(); });
}

void PopupZoom(benchmark::State& state)
{
    TimeAnimation(
        state, [](Fixture& f) { f.ShowGameScreen(); },
        [](Fixture& f) { f.Tap("Canvas/screens/game/settings_button"); });
}

// Takes --size WxH out of the arguments.
bool ReadSize(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") != 0)
            continue;
        if (i + 1 >= argc || std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "--size wants WIDTHxHEIGHT\n");
            return false;
        }
        for (int j = i; j + 2 < argc; ++j) argv[j] = argv[j + 2];
        argc -= 2;
        argv[argc] = nullptr;
        return true;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!ReadSize(argc, argv))
        return 2;
    const std::string size = "/" + std::to_string(width) + "x" + std::to_string(height);
    benchmark::RegisterBenchmark(("FullRepaint" + size).c_str(), FullRepaint)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // An animation's iteration settles the screens first (a second of untimed frames): a
    // fixed count keeps the run short.
    benchmark::RegisterBenchmark(("Swipe" + size).c_str(), Swipe)
        ->UseManualTime()
        ->Iterations(kAnimationIterations)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PopupZoom" + size).c_str(), PopupZoom)
        ->UseManualTime()
        ->Iterations(kAnimationIterations)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
