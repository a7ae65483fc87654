#include "app/GameDriver.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/BuildScene.h"
#include "app/DriverHooks.h"
#include "app/InputScriptParser.h"
#include "app/QuitSignals.h"
#include "app/ScriptRunner.h"
#include "core/Log.h"
#include "core/Utilities.h"
#include "engine/BackendLogSink.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/sdl/FrameRunner.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlEventInjector.h"
#include "engine/sdl/TextPainter.h"
#ifdef __EMSCRIPTEN__
#include "engine/sdl/WebTransfer.h"
#endif
#include "services/WorkerBehaviour.h"
#include "game/CustomPuzzle.h"
#include "ui/PuzzleEntryScreen.h"
#include "services/InvokeOnMainThread.h"

using namespace core;

namespace app {

namespace {

constexpr int kStartFailed = 1;
constexpr int kBadScript = 2;
constexpr int kBadOption = 2;

std::optional<ScriptRunner> LoadScript(const std::string& path, std::string& problem)
{
    const Result<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        problem = text.Error();
        return std::nullopt;
    }
    Result<std::vector<ScriptCommand>> commands =
        ParseInputScript(text.Value(), &engine::sdl::SdlEventInjector::IsKnownKey);
    if (!commands) {
        problem = Utilities::Excerpt(path) + ": " + commands.Error();  // "play.txt: line 3: ..."
        return std::nullopt;
    }
    return ScriptRunner(std::move(commands).Value(), path);
}

// The engine loop's defaults hold for the binary: idle sleeps short enough for clocks on
// screen and for the quit signals, a slower beat while minimised, display-rate animation.
engine::FrameLoop::Options LoopOptions(const AppOptions& options, engine::FakeClock* steppedClock,
                                       engine::FrameHooks& hooks)
{
    engine::FrameLoop::Options loop;
    if (options.dt) {
        loop.fixedStep = *options.dt;
        loop.steppedClock = steppedClock;
        services::WorkerBehaviour::SetAllInPieces(true);
    }
    if (options.frames)
        loop.maxFrames = static_cast<std::uint64_t>(std::max(*options.frames, 0L));
    loop.hooks = &hooks;
    return loop;
}

// A font named on the command line (or through SUDOKU_FONT / SUDOKU_FONT_BOLD) that is no
// font would start a game without any text; it is a usage error instead. "" when fine.
std::string FontOptionProblem(const AppOptions& options)
{
    const std::pair<const char*, const std::string*> fonts[] = {{"--font", &options.fontPath},
                                                                {"--bold-font", &options.boldFontPath}};
    for (const auto& [option, path] : fonts) {
        if (path->empty())
            continue;
        const std::string problem = engine::sdl::TextPainter::FontFileProblem(*path);
        if (!problem.empty())
            return std::string(option) + " " + Utilities::Excerpt(*path) + ": " + problem;
    }
    return "";
}

// A data folder named on the command line that cannot hold a save would let a whole game be
// played and lost: refused before the window opens. "" when fine (or none is named).
std::string DataFolderProblem(const std::string& folder)
{
    if (folder.empty())
        return "";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "cannot create the folder: " + error.message();
    if (!std::filesystem::is_directory(folder, error))
        return "is not a folder";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return std::string("cannot write into the folder: ") + std::strerror(errno);
    return "";
}

engine::sdl::FontFiles FontsFrom(const AppOptions& options)
{
    engine::sdl::FontFiles fonts;
    if (!options.fontPath.empty())
        fonts.regular = options.fontPath;
    if (!options.boldFontPath.empty())
        fonts.bold = options.boldFontPath;
    return fonts;
}

// Everything a running game owns, on the heap: in a browser the frames run after RunGame has
// returned. Members go in reverse order: the scene before the backend it draws on.
struct GameRun {
    AppOptions options;
    std::optional<ScriptRunner> script;
    std::unique_ptr<engine::FakeClock> steppedClock;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::unique_ptr<engine::BackendLogSink> logSink;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<DriverHooks> hooks;
    std::unique_ptr<engine::FrameLoop> loop;
    int exitCode = 0;
};

int ExitCodeOf(const GameRun& run, int sceneExitCode)
{
    if (run.script && run.script->GetState() == ScriptRunner::State::Failed) {
        std::fprintf(stderr, "%s\n", run.script->Failure().c_str());
        return kBadScript;
    }
    if (!run.hooks->ExitFilesWritten())
        return kStartFailed;
    return sceneExitCode;
}

}  // namespace

int RunGame(const AppOptions& options)
{
    const auto startedAt = std::chrono::steady_clock::now();
    QuitSignals::Install();
    auto run = std::make_shared<GameRun>();
    run->options = options;
    if (!options.scriptPath.empty()) {
        std::string problem;
        run->script = LoadScript(options.scriptPath, problem);
        if (!run->script) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return kBadScript;
        }
    }
    if (const std::string problem = FontOptionProblem(options); !problem.empty()) {
        std::fprintf(stderr, "sudoku: %s\n", problem.c_str());
        return kBadOption;
    }
    // A puzzle that cannot be played stops here, with the player's message, before any window.
    if (!options.puzzleText.empty()) {
        const Result<game::CustomPuzzle> puzzle = game::CustomPuzzle::FromText(options.puzzleText);
        if (!puzzle) {
            std::fprintf(stderr, "sudoku: --puzzle: %s\n", puzzle.Error().c_str());
            return kBadOption;
        }
        std::printf("Custom puzzle: %s\n", puzzle->RatingSummary().c_str());
    }
    // The designer data is read and checked before any window opens: a broken scene.json
    // stops here with one message naming the file and the problem.
    Result<ScenePlan> plan = PrepareScene(options);
    if (!plan) {
        std::fprintf(stderr, "sudoku: %s\n", plan.Error().c_str());
        return kStartFailed;
    }
    if (const std::string problem = DataFolderProblem(options.dataDir); !problem.empty()) {
        std::fprintf(stderr, "sudoku: --data-dir %s: %s\n", Utilities::Excerpt(options.dataDir).c_str(),
                     problem.c_str());
        return kBadOption;
    }

    // With a fixed step, time (and voices without a device) follows the frames, not the
    // wall clock, so a scripted run behaves the same on a slow machine.
    if (options.dt) {
        run->steppedClock = std::make_unique<engine::FakeClock>();
        run->steppedClock->SetWallNow(std::chrono::system_clock::now());
    }
    engine::sdl::SdlBackendSettings settings;
    settings.headless = options.headless;
    settings.width = options.width;
    settings.height = options.height;
    settings.fonts = FontsFrom(options);
    settings.dataDir = options.dataDir;
    settings.clock = run->steppedClock.get();
    run->backend = std::make_unique<engine::sdl::SdlBackend>(settings);
    if (!run->backend->Ok()) {
        std::fprintf(stderr, "sudoku: %s\n", run->backend->Error().c_str());
        return kStartFailed;
    }
    run->logSink = std::make_unique<engine::BackendLogSink>(*run->backend);

    run->scene = std::make_unique<engine::Scene>(*run->backend);
    if (!BuildScene(*run->scene, run->options, plan.Value()))
        return kStartFailed;
    // Shown with its rating in the first frame, after the screens have shown their home screen;
    // in a browser, a "#p=" link's puzzle, whose problems the page itself tells.
    std::string openedPuzzle = options.puzzleText;
#ifdef __EMSCRIPTEN__
    if (openedPuzzle.empty())
        openedPuzzle = engine::sdl::WebTransfer::TakeLinkedPuzzle();
#endif
    if (!openedPuzzle.empty()) {
        services::InvokeOnMainThread::CreateInstance();
        services::InvokeOnMainThread::Action([openedPuzzle](std::any) { ui::PuzzleEntryScreen::OpenWith(openedPuzzle); },
                                             {});
    }
    run->hooks = std::make_unique<DriverHooks>(run->options, *run->backend, *run->scene, run->script, startedAt);
    run->loop = std::make_unique<engine::FrameLoop>(*run->backend, *run->scene,
                                                    LoopOptions(run->options, run->steppedClock.get(), *run->hooks));
    // Ends with the exit files, then the orderly quit: OnApplicationQuit (the exit save) and
    // the tree's teardown. On the desktop this returns after that; in a browser at once.
    engine::sdl::RunFrames(*run->backend, *run->scene, *run->loop,
                           [run](int sceneExitCode) { run->exitCode = ExitCodeOf(*run, sceneExitCode); });
    return run->exitCode;
}

}  // namespace app
